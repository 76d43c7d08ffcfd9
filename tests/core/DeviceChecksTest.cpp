// Tests of DeviceChecks.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/BatteryExaminator.h"
#include "core/PerformanceManager.h"
#include "core/StartupDependents.h"
#include "engine/GameObject.h"
#include "engine/Scenario.h"
#include "services/AndroidBridge.h"

namespace {

// A clock that stays at 0 for the start and `reads` more reads, then jumps a second ahead: the benchmark
// then counts exactly `reads`.
PerformanceManager::UtcTicksSource ClockCountingTo(std::int64_t reads) {
  return [reads, n = std::int64_t{0}]() mutable {
    return n++ <= reads ? 0 : PerformanceManager::TicksPerSecond;
  };
}

class Runner final : public engine::Component {};

class DeviceChecksTest : public ::testing::Test {
 protected:
  // Keeps the benchmark and the reports in the test.
  class Recorder final : public StartupDependents {
   public:
    explicit Recorder(DeviceChecksTest& test) : test_(test) {}
    std::optional<std::int64_t> PerformanceIndex() override { return test_.stored_; }
    void SetPerformanceIndex(std::int64_t index) override { test_.stored_ = index; }
    void SetUserProperty(std::string_view name, std::string_view value) override {
      test_.properties_.push_back(std::string(name) + "=" + std::string(value));
    }
    void LogBatteryStatus(float init, float end) override { test_.reports_.emplace_back(init, end); }

   private:
    DeviceChecksTest& test_;
  };

  DeviceChecksTest() { StartupDependents::Use(std::make_shared<Recorder>(*this)); }
  void Benchmark() {
    engine::GameObject::Create("Runner").AddComponent<Runner>().StartCoroutine(
        PerformanceManager::CalculatePerformance());
  }

  engine::Scenario scenario_;
  std::optional<std::int64_t> stored_;
  std::vector<std::string> properties_;
  std::vector<std::pair<float, float>> reports_;
};

TEST_F(DeviceChecksTest, TheBenchmarkStoresItsCountAndACountAboveTheThresholdIsARegularDevice) {
  struct Case {
    std::int64_t reads;
    const char* cellType;
  };
  // The threshold is the default "standardul_performance_time", 1800000; an equal count is not good.
  for (const Case& c : {Case{1800000, "simplified"}, Case{1800001, "regular"}, Case{5, "simplified"}}) {
    stored_.reset();
    properties_.clear();
    ASSERT_FALSE(PerformanceManager::IsPerformanceCalculated());
    PerformanceManager::SetUtcTicksSource(ClockCountingTo(c.reads));
    Benchmark();
    EXPECT_EQ(stored_, c.reads);
    EXPECT_EQ(PerformanceManager::Index(), c.reads);
    EXPECT_EQ(PerformanceManager::Ticks(), PerformanceManager::TicksPerSecond);
    EXPECT_TRUE(PerformanceManager::IsPerformanceCalculated());
    EXPECT_EQ(PerformanceManager::IsGoodDevice(), std::string(c.cellType) == "regular");
    EXPECT_EQ(properties_, (std::vector<std::string>{"performance_index=" + std::to_string(c.reads),
                                                     std::string("cell_type=") + c.cellType}));
  }
}

TEST_F(DeviceChecksTest, AFallingBatteryIsReportedOnceAfterTheLimit) {
  float level = 0.80F;
  services::AndroidBridge::ScriptBatteryLevel([&level] { return level; });
  engine::GameObject::Create("Battery").AddComponent<BatteryExaminator>();
  scenario_.Step();
  level = 0.74F;
  scenario_.RunFor(1199, 0.5);
  EXPECT_TRUE(reports_.empty());
  scenario_.RunFor(2, 0.5);  // "battery_examinator_limit" is 1200 s by default
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_FLOAT_EQ(reports_[0].first, 0.80F);
  EXPECT_FLOAT_EQ(reports_[0].second, 0.74F);
  scenario_.RunFor(1300, 0.5);
  EXPECT_EQ(reports_.size(), 1u);
}

TEST_F(DeviceChecksTest, ARiseOfOneHundredthOverTheLowestLevelIsChargingAndCancelsTheReport) {
  float level = 0.50F;
  services::AndroidBridge::ScriptBatteryLevel([&level] { return level; });
  BatteryExaminator& examinator = engine::GameObject::Create("Battery").AddComponent<BatteryExaminator>();
  scenario_.Step();
  level = 0.45F;
  scenario_.RunFor(10, 0.5);
  level = 0.455F;  // half a hundredth: still discharging
  scenario_.RunFor(10, 0.5);
  EXPECT_FALSE(examinator.Canceled());
  level = 0.46F;
  scenario_.RunFor(1300, 0.5);
  EXPECT_TRUE(examinator.Canceled());
  EXPECT_TRUE(reports_.empty());
}

TEST_F(DeviceChecksTest, TheRiseIsComparedWithTheToleranceInTheLevelsOwnArithmetic) {
  float level = 0.50F;
  services::AndroidBridge::ScriptBatteryLevel([&level] { return level; });
  BatteryExaminator& examinator = engine::GameObject::Create("Battery").AddComponent<BatteryExaminator>();
  scenario_.Step();
  level = 0.51F;  // 0.51F - 0.50F is a little less than 0.01F
  scenario_.RunFor(1300, 0.5);
  EXPECT_FALSE(examinator.Canceled());
  EXPECT_EQ(reports_.size(), 1u);
}

TEST_F(DeviceChecksTest, WithoutAScriptTheBatteryLevelIsConstantAndTheReportShowsNoDifference) {
  EXPECT_EQ(services::AndroidBridge::BatteryLevel(), services::AndroidBridge::kDefaultBatteryLevel);
  engine::GameObject::Create("Battery").AddComponent<BatteryExaminator>();
  scenario_.RunFor(1201, 0.5);
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0].first, reports_[0].second);
}

}  // namespace
