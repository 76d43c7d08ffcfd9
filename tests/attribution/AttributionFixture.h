// Shared fixture of the attribution tests: a new run over an in-memory settings store and a scratch data
// folder whose settings asset a test writes, with readers of what reached the services.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PathsTestFolder.h"
#include "engine/Resources.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"
#include "services/ServiceCallLog.h"

namespace attribution_test {

class AttributionTest : public ::testing::Test {
 protected:
  AttributionTest() {
    engine::Settings::Use(store_);
    engine::Resources::ClearCache();
    engine::Paths::SetDataDir(data_.Path());
  }
  ~AttributionTest() override {
    engine::Paths::SetDataDir({});
    engine::Resources::ClearCache();
    engine::Settings::Use(nullptr);
  }

  // The running edition's settings asset.
  void WriteSettingsAsset(const std::string& json) { data_.Write("resources/QuexvaneKVX.json", json); }

  static std::vector<services::ServiceCall> Calls(std::string_view service, std::string_view operation = {}) {
    return services::ServiceCallLog::Instance().CallsOf(service, operation);
  }
  static std::vector<std::string> Operations(std::string_view service) {
    std::vector<std::string> operations;
    for (const services::ServiceCall& call : Calls(service)) {
      operations.push_back(call.operation);
    }
    return operations;
  }
  static std::string Text(const services::ServiceCall& call, std::string_view name) {
    const services::CallValue* value = call.Argument(name);
    return value != nullptr ? std::get<std::string>(*value) : std::string("<none>");
  }

  engine::testing::TestFolder data_;
  std::shared_ptr<engine::Settings> store_ = engine::Settings::InMemory();
  engine::Scenario scenario_;
};

}  // namespace attribution_test
