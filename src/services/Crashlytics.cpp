// Stand-in for the crash-report service: non-fatal reports and log texts go into the service-call log.
#include "services/Crashlytics.h"

#include <typeinfo>

#include "services/ServiceCallLog.h"

namespace services {

void Crashlytics::RecordException(const std::exception& error) {
  ServiceCallLog::Instance().Record(
      "crashlytics", "RecordException",
      {{"type", std::string(typeid(error).name())}, {"message", std::string(error.what())}});
}

void Crashlytics::Log(std::string_view text) {
  ServiceCallLog::Instance().Record("crashlytics", "Log", {{"message", std::string(text)}});
}

}  // namespace services
