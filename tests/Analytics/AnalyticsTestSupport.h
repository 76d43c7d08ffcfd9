// Shared fixture of the analytics tests: a new run over an in-memory settings store, with the Firebase
// dependency check answered on request, and readers of what reached the services.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/FirebaseManagersParent.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"
#include "services/ServiceCallLog.h"

namespace analytics_test {

class AnalyticsTest : public ::testing::Test {
 protected:
  AnalyticsTest() { engine::Settings::Use(store_); }
  ~AnalyticsTest() override { engine::Settings::Use(nullptr); }

  // Runs the dependency check to its answer, as start-up does.
  void AnswerDependencyCheck() {
    engine::LogCapture quiet;
    engine::GameObject::Create("FirebaseManagers").AddComponent<FirebaseManagersParent>();
    ASSERT_TRUE(
        scenario_.RunUntil([] { return FirebaseManagersParent::DependencyStatus().has_value(); }, 10));
  }

  static std::vector<services::ServiceCall> Calls(std::string_view service, std::string_view operation) {
    return services::ServiceCallLog::Instance().CallsOf(service, operation);
  }
  static std::vector<services::ServiceCall> FirebaseEvents() {
    return Calls("firebase_analytics", "LogEvent");
  }
  static std::vector<services::ServiceCall> AppMetricaEvents() { return Calls("appmetrica", "ReportEvent"); }
  // The event names of the calls, which carry the name as their first argument.
  static std::vector<std::string> Names(const std::vector<services::ServiceCall>& calls) {
    std::vector<std::string> names;
    for (const services::ServiceCall& call : calls) {
      names.push_back(std::get<std::string>(call.arguments.at(0).value));
    }
    return names;
  }
  // The Firebase parameters of a call: its arguments after the event name.
  static std::vector<services::CallArgument> Parameters(const services::ServiceCall& call) {
    return {call.arguments.begin() + 1, call.arguments.end()};
  }
  static std::vector<std::string> ParameterNames(const services::ServiceCall& call) {
    std::vector<std::string> names;
    for (const services::CallArgument& argument : Parameters(call)) {
      names.push_back(argument.name);
    }
    return names;
  }

  std::shared_ptr<engine::Settings> store_ = engine::Settings::InMemory();
  engine::Scenario scenario_;
};

}  // namespace analytics_test

namespace services {

inline bool operator==(const CallArgument& a, const CallArgument& b) {
  return a.name == b.name && a.value == b.value;
}
inline void PrintTo(const CallArgument& argument, std::ostream* out) {
  *out << argument.name << "=" << ServiceCallLog::ToJsonLine({0, 0, "", "", {argument}, ""});
}

}  // namespace services
