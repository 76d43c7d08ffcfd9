// A local service host for BI tests, with settings whose addresses point at it.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bianalytics/Settings/BiSettings.h"
#include "engine/Http.h"
#include "engine/Json.h"
#include "engine/Paths.h"
#include "engine/Scenario.h"
#include "services/local/LocalServiceHost.h"

namespace bianalytics::testing {

class BiLoopback {
 public:
  explicit BiLoopback(const std::filesystem::path& userDir) : userDir_(userDir) {
    engine::Paths::SetUserDir(userDir);
    engine::Http::UseTransport(nullptr);
    EXPECT_TRUE(host_.Start());
    settings_->Config = Orvalle::BiAnalytics::BiConfig::GetDefault(host_.BaseUrl(), host_.BaseUrl());
  }
  ~BiLoopback() {
    host_.Stop();
    engine::Paths::SetUserDir({});
  }

  services::LocalServiceHost& Host() { return host_; }
  services::BiReceiver& Bi() { return host_.Bi(); }
  const std::shared_ptr<Orvalle::BiAnalytics::BiSettings>& Settings() const { return settings_; }

  // Steps frames in real time until `done` holds; false after ten seconds. A delta of 0 waits for the
  // network without letting game time pass.
  template <class Done>
  bool StepUntil(engine::Scenario& scenario, Done done, double delta = engine::Scenario::kFrameDelta) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) {
        return false;
      }
      scenario.Step(1, delta);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // The lines of bi_received.jsonl as JSON.
  std::vector<nlohmann::json> Received() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(userDir_ / std::string(services::BiReceiver::kReceivedFile));
    for (std::string line; std::getline(in, line);) {
      lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
  }

 private:
  std::filesystem::path userDir_;
  services::LocalServiceHost host_;
  std::shared_ptr<Orvalle::BiAnalytics::BiSettings> settings_ =
      std::make_shared<Orvalle::BiAnalytics::BiSettings>();
};

}  // namespace bianalytics::testing
