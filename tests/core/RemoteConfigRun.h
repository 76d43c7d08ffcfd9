// One run of remote configuration as the game starts it: the Firebase start-up with RCManager as its part, a
// scripted remote-config client, the HTTP route table, and recorders for what RCManager reports upwards.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/PreloadSystem.h"
#include "core/RCManager.h"
#include "core/RCManagerDependents.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/HttpRouteTable.h"
#include "engine/Scenario.h"
#include "services/FirebaseRemoteConfig.h"
#include "services/ServiceCallLog.h"

namespace rc_testing {

using Outcome = services::FirebaseRemoteConfig::FetchOutcome;

inline services::FirebaseRemoteConfig::FetchStep Step(Outcome outcome,
                                                      std::map<std::string, std::string> values = {}) {
  services::FirebaseRemoteConfig::FetchStep step;
  step.outcome = outcome;
  step.values = std::move(values);
  return step;
}

inline engine::HttpRouteTable::Route Answer(long code, std::string body, double delaySeconds = 0) {
  engine::HttpRouteTable::Route route;
  route.responseCode = code;
  route.body = std::move(body);
  route.delaySeconds = delaySeconds;
  return route;
}

// What RCManager handed to the analytics and advertising code.
struct Reports {
  std::vector<std::string> events;  // "name:parameter=value"
  std::vector<std::string> segments;
  std::vector<std::string> abKeys;
  std::vector<RCManager::CachedAbValueSnapshot> abSnapshots;
  int filterUpdates = 0;
  int dependentInits = 0;
};

// Writes what RCManager hands upwards into its reports.
class ReportRecorder final : public RCManagerDependents {
 public:
  explicit ReportRecorder(Reports& reports) : reports_(reports) {}
  void UpdateFilters() override { ++reports_.filterUpdates; }
  void SendEvent(std::string_view name, std::string_view parameter, int value) override {
    reports_.events.push_back(std::string(name) + ":" + std::string(parameter) + "=" + std::to_string(value));
  }
  void LogAbSegmentEvent(std::string_view segment) override { reports_.segments.emplace_back(segment); }
  void LogUndedAB(std::string_view key, std::string_view, std::string_view text, float real,
                  int whole) override {
    reports_.abKeys.emplace_back(key);
    reports_.abSnapshots.push_back({std::string(text), real, whole, false, false, false});
  }
  void InitDependentManagers() override { ++reports_.dependentInits; }

 private:
  Reports& reports_;
};

class ConfigRun {
 public:
  // A new run (the settings store installed by the caller survives it) with the client answering `script`.
  explicit ConfigRun(std::vector<services::FirebaseRemoteConfig::FetchStep> script = {}) {
    engine::Http::UseTransport(routes);
    if (!script.empty()) {
      services::FirebaseRemoteConfig::Script(std::move(script));
    }
    RCManagerDependents::Use(std::make_shared<ReportRecorder>(reports));
  }

  // Builds "FirebaseManagers" with RCManager as its only part, as the start-up does.
  void Start() {
    PreloadSystem::InitializeFirebaseManagersSet(
        {[](engine::GameObject& managers) { managers.AddComponent<RCManager>(); }});
  }
  bool StartUntilFetched(int maxFrames = 20) {
    Start();
    return scenario.RunUntil([] { return RCManager::IsFetched(); }, maxFrames);
  }
  std::size_t Fetches() const {
    return services::ServiceCallLog::Instance().CallsOf("remote_config", "FetchAsync").size();
  }

  engine::Scenario scenario;
  std::shared_ptr<engine::HttpRouteTable> routes = std::make_shared<engine::HttpRouteTable>();
  Reports reports;
};

}  // namespace rc_testing
