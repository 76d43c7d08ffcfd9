// The outcome of a load: whether it succeeded and the error that ended a failed one.
#pragma once

#include <exception>

namespace Orvalle::DataStorage {

struct ResponseLoader {
  ResponseLoader(bool result, std::exception_ptr error) : Status(result), Exception(error) {}
  bool Status;
  // May be absent.
  std::exception_ptr Exception;
};

}  // namespace Orvalle::DataStorage
