// What the analytics stand-in was asked to send in this run, for tests that check events by name.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "services/ServiceCallLog.h"

namespace testing_support {

// The payloads (JSON texts) of the analytics events of this run named `name`, in order.
inline std::vector<std::string> SentEventPayloads(std::string_view name) {
  std::vector<std::string> payloads;
  for (const services::ServiceCall& call :
       services::ServiceCallLog::Instance().CallsOf("appmetrica", "ReportEvent")) {
    const services::CallValue* event = call.Argument("event");
    if (event != nullptr && std::get<std::string>(*event) == name) {
      payloads.push_back(call.payload);
    }
  }
  return payloads;
}

}  // namespace testing_support
