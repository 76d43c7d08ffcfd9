// The error of data that was read but cannot be used, as the crash-report service receives it.
#pragma once

#include <stdexcept>

class InvalidDataException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
