// The message of a failure handed to the logger.
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"

namespace Orvalle::DataStorage {

std::string ExceptionMessage(const std::exception_ptr& exception) {
  if (!exception) {
    return {};
  }
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "a non-standard exception";
  }
}

}  // namespace Orvalle::DataStorage
