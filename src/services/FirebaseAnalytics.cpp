// Stand-in for the Firebase Analytics client.
#include "services/FirebaseAnalytics.h"

#include "services/ServiceCallLog.h"

namespace services {
namespace {

// Turns each analytics call into one record of the service-call log, under a shared service name.
// It keeps no state of its own, so the calls need no order and nothing is answered back.
constexpr std::string_view kService = "firebase_analytics";

}  // namespace

void FirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
  ServiceCallLog::Instance().Record(kService, "SetAnalyticsCollectionEnabled", {{"enabled", enabled}});
}

void FirebaseAnalytics::SetUserId(std::string_view id) {
  ServiceCallLog::Instance().Record(kService, "SetUserId", {{"id", std::string(id)}});
}

void FirebaseAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  ServiceCallLog::Instance().Record(kService, "SetUserProperty",
                                    {{"name", std::string(name)}, {"value", std::string(value)}});
}

// Puts the event name ahead of the parameters, hence the one extra reserved slot; with no
// parameters the record holds just the name.
void FirebaseAnalytics::LogEvent(std::string_view name, const std::vector<FirebaseParameter>& parameters) {
  std::vector<CallArgument> arguments;
  arguments.reserve(parameters.size() + 1);
  arguments.push_back({"event", std::string(name)});
  for (const FirebaseParameter& parameter : parameters) {
    // The visitor passes the held integer, double or string to CallValue under its own type, so
    // numbers are not turned into text first.
    arguments.push_back(
        {parameter.name, std::visit([](const auto& v) { return CallValue(v); }, parameter.value)});
  }
  ServiceCallLog::Instance().Record(kService, "LogEvent", std::move(arguments));
}

}  // namespace services
