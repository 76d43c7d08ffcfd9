// A player on a device: one settings file that outlives runs (each run opens it anew), a terms table, a
// virtual wall clock and the analytics events the runs sent.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Localization.h"
#include "engine/Paths.h"
#include "engine/PathsTestFolder.h"
#include "engine/Resources.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"
#include "lang/DateTime.h"
#include "lang/TimeSpan.h"
#include "services/ServiceCallLog.h"
#include "support/SentEvents.h"

namespace shelltest {

// One analytics event as AppMetrica received it.
struct SentEvent {
  std::string name;
  std::string json;
};

class PlayerDataFixture : public ::testing::Test {
 protected:
  PlayerDataFixture() {
    folder_.Write("resources/Localization/terms.csv", "Term,ru,en\nplayer,Игрок,Player\n");
    // The shipped edition and service-layer assets, which the remote defaults read.
    for (const char* asset : {"resources/GameMode/GameModeSettings.json", "resources/QuexvaneKVX.json"}) {
      std::ifstream shipped(std::filesystem::path(TAMBERLYN_SOURCE_DATA_DIR) / asset, std::ios::binary);
      std::ostringstream text;
      text << shipped.rdbuf();
      folder_.Write(asset, text.str());
    }
    NewRun();
  }
  ~PlayerDataFixture() override {
    scenario_.reset();
    engine::Resources::ClearCache();
    engine::Paths::SetDataDir({});
    engine::Settings::Use(nullptr);
  }

  // A new run of the program against the same settings store, at the same wall time and zone.
  void NewRun() {
    const bool first = scenario_ == nullptr;
    const std::int64_t utc = first ? 0 : scenario_->Clock().UtcTicks();
    const lang::TimeSpan offset = first ? lang::TimeSpan() : offset_;
    scenario_.reset();
    engine::Resources::ClearCache();
    engine::Paths::SetDataDir(folder_.Path());
    store_ = engine::Settings::Open(folder_.Path() / engine::Settings::kFileName);
    engine::Settings::Use(store_);
    scenario_ = std::make_unique<engine::Scenario>();
    if (!first) {
      scenario_->Clock().SetUtcTicks(utc);
      scenario_->Clock().SetUtcOffset(offset);
    }
  }
  // The device shows `local` in a zone `offsetHours` east of UTC.
  void SetLocal(lang::DateTime local, int offsetHours = 0) {
    offset_ = lang::TimeSpan(offsetHours, 0, 0);
    scenario_->Clock().SetUtcOffset(offset_);
    scenario_->Clock().SetUtcTicks((local - offset_).Ticks());
  }
  void SetUtc(lang::DateTime utc) { scenario_->Clock().SetUtcTicks(utc.Ticks()); }
  void UseLanguage(const std::string& code) {
    ASSERT_TRUE(engine::Localization::SetCurrentLanguageCode(code));
  }

  // The analytics events of this run named `name`, in order.
  std::vector<SentEvent> Sent(const std::string& name) const {
    std::vector<SentEvent> events;
    for (std::string& payload : testing_support::SentEventPayloads(name)) {
      events.push_back({name, std::move(payload)});
    }
    return events;
  }

  engine::Settings& Store() { return *store_; }
  engine::Scenario& Run() { return *scenario_; }

 private:
  engine::testing::TestFolder folder_;
  std::shared_ptr<engine::Settings> store_;
  std::unique_ptr<engine::Scenario> scenario_;
  lang::TimeSpan offset_;
};

}  // namespace shelltest
