// Stand-in for the crash-report service: non-fatal reports and log texts go into the service-call log.
#pragma once

#include <exception>
#include <string_view>

namespace services {

class Crashlytics {
 public:
  // A non-fatal report of `error`, with its type and message ("RecordException").
  static void RecordException(const std::exception& error);
  // A text kept with the next report ("Log").
  static void Log(std::string_view text);
};

}  // namespace services
