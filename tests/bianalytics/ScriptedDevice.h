// A run of the BI client on a scripted device: a virtual clock, a fresh settings store, fixed device and
// package facts, the shipped settings record with the default configuration, the client's data, and an HTTP
// transport that refuses every address until a test adds a route.
#pragma once

#include <memory>

#include "bianalytics/Data/InternalDataContainer.h"
#include "bianalytics/RecordingLogger.h"
#include "bianalytics/Settings/BiConfig.h"
#include "bianalytics/Settings/BiSettings.h"
#include "engine/Http.h"
#include "engine/HttpRouteTable.h"
#include "engine/Scenario.h"
#include "engine/Screen.h"
#include "engine/Settings.h"
#include "engine/SystemInfo.h"
#include "lang/DateTime.h"
#include "services/AndroidRuntime.h"

namespace bianalytics::testing {

// The device's facts are scripted again at every new run (they are run state).
inline void ScriptDevice() {
  engine::SystemInfo::ScriptDevice(engine::DeviceFacts{"Pixel 7", "Mali-G710", "ARM64 FP ASIMD AES", 7642,
                                                       2048,
                                                       "Android OS 13 / API-33 (TQ3A.230805.001/10316531)"});
  engine::SystemInfo::ScriptReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  services::AndroidPackageFacts facts = services::AndroidRuntime::DefaultPackageFacts();
  facts.installer = "com.android.vending";
  services::AndroidRuntime::ScriptPackageFacts(facts);
  engine::Screen::SetSize(1080, 2400);
}

// The settings store outlives the runs, as the device's storage does.
class ScriptedDevice {
 public:
  ScriptedDevice() {
    engine::Settings::Use(store_);
    Begin();
  }
  ~ScriptedDevice() {
    engine::Http::UseTransport(nullptr);
    engine::Settings::Use(nullptr);
  }

  static constexpr const char* kLookupUrl = "http://127.0.0.1:1/api/v1/user-lookup";

  // A new run of the program on the same device and storage.
  void Restart() {
    run_.reset();
    Begin();
  }

  engine::Scenario& Run() { return *run_; }
  engine::VirtualClock& Clock() { return run_->Clock(); }
  std::shared_ptr<Orvalle::BiAnalytics::BiSettings> Settings() const { return settings_; }
  std::shared_ptr<Orvalle::BiAnalytics::InternalDataContainer> Data() const { return data_; }
  RecordingLogger& Log() { return log_; }
  engine::HttpRouteTable& Routes() { return *routes_; }

 private:
  void Begin() {
    run_ = std::make_unique<engine::Scenario>();
    // 2024-03-05 10:00:00 UTC, at +05:30.
    run_->Clock().SetUtcTicks(lang::DateTime(2024, 3, 5, 10, 0, 0).Ticks());
    run_->Clock().SetUtcOffset(lang::TimeSpan::FromMinutes(330));
    ScriptDevice();
    settings_ = std::make_shared<Orvalle::BiAnalytics::BiSettings>(Orvalle::BiAnalytics::BiSettings::Load());
    settings_->Config =
        Orvalle::BiAnalytics::BiConfig::GetDefault("http://127.0.0.1:1", "http://127.0.0.1:1");
    data_ = std::make_shared<Orvalle::BiAnalytics::InternalDataContainer>();
    routes_ = std::make_shared<engine::HttpRouteTable>();
    engine::Http::UseTransport(routes_);
  }

  std::shared_ptr<engine::Settings> store_ = engine::Settings::InMemory();
  std::unique_ptr<engine::Scenario> run_;
  std::shared_ptr<Orvalle::BiAnalytics::BiSettings> settings_;
  std::shared_ptr<Orvalle::BiAnalytics::InternalDataContainer> data_;
  std::shared_ptr<engine::HttpRouteTable> routes_;
  RecordingLogger log_;
};

}  // namespace bianalytics::testing
