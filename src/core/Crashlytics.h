// Immediate non-fatal error reports to the crash-report service.
#pragma once

#include <exception>

namespace Debugging {

class Crashlytics {
 public:
  // Hands `exception` to the crash-report service at once as a non-fatal report.
  static void LogException(const std::exception& exception);
};

}  // namespace Debugging
