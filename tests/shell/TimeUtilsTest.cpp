// Minutes-and-seconds texts, milliseconds, and the countdown texts of the timer label.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PathsTestFolder.h"
#include "engine/Resources.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"
#include "shell/TimeUtils.h"
#include "shell/TimerText.h"

namespace {

// Checks how TimeUtils turns seconds into texts and milliseconds, and how TimerText writes a
// countdown to its label. The timer tests write a small terms file to a temporary folder, point
// the data directory at it, and then read back what the label shows. Data directory and settings
// are global, so these tests put them back when they end.
TEST(TimeUtilsTest, SecondsSplitIntoMinutesAndRoundedSecondsWithCarry) {
  struct Case {
    float seconds;
    const char* text;
    const char* secondsText;
    TimeUtils::TimeHolder holder;
  };
  // Halves go to the even second: 0.5 gives 0 and 1.5 gives 2. A rounded 60 carries over, so 59.5
  // becomes 01:00. Minutes never turn into hours: 6000.2 reads 100:00. The seconds text has no
  // leading zero.
  const Case cases[] = {
      {75.5F, "01:16", "16", {1, 16}}, {59.5F, "01:00", "0", {1, 0}},      {0.5F, "00:00", "0", {0, 0}},
      {1.5F, "00:02", "2", {0, 2}},    {0, "00:00", "0", {0, 0}},          {119.4F, "01:59", "59", {1, 59}},
      {600, "10:00", "0", {10, 0}},    {6000.2F, "100:00", "0", {100, 0}}, {61.49F, "01:01", "1", {1, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimeUtils::ToString(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(TimeUtils::ToSecondsString(c.seconds), c.secondsText) << c.seconds;
    EXPECT_EQ(TimeUtils::ToTimeHolder(c.seconds), c.holder) << c.seconds;
  }
}

TEST(TimeUtilsTest, MillisAreTruncatedSinglePrecisionProducts) {
  EXPECT_EQ(TimeUtils::ToMillis(1.5F), 1500);
  EXPECT_EQ(TimeUtils::ToMillis(0.0019F), 1);
  EXPECT_EQ(TimeUtils::ToMillis(-0.0019F), -1) << "toward zero";
  // 0.1f is 0.100000001490116...; its product in single precision is exactly 100.
  EXPECT_EQ(TimeUtils::ToMillis(0.1F), 100);
  // Single-precision values of this size are 8 apart. 86400500 lies halfway between 86400496 and
  // 86400504, and the tie goes to the even neighbour, 86400496.
  EXPECT_EQ(TimeUtils::ToMillis(86400.5F), 86400496) << "86400500 has no single-precision value";
}

class TimerTextTest : public ::testing::Test {
 protected:
  TimerTextTest() {
    folder_.Write("resources/Localization/terms.csv",
                  "Term,ru,en\n"
                  "timer_d_h,{0} д {1} ч,{0}d {1}h\n"
                  "timer_h_m,{0} ч {1} мин,{0}h {1}m\n"
                  "timer_m_s,{0} мин {1} с,{0}m {1}s\n");
    engine::Paths::SetDataDir(folder_.Path());
    engine::Settings::Use(engine::Settings::InMemory());
    engine::Localization::SetCurrentLanguageCode("en");
    label_ = &engine::GameObject::Create("Timer").AddComponent<engine::Text>();
    timer_ = &label_->gameObject().AddComponent<TimerText>();
    timer_->SetTimerLabel(label_);
  }
  // The body runs before the members are destroyed, so the cache and the global settings are reset
  // while the folder and scenario still exist. Clearing the cache keeps these terms from reaching
  // later tests.
  ~TimerTextTest() override {
    engine::Resources::ClearCache();
    engine::Paths::SetDataDir({});
    engine::Settings::Use(nullptr);
  }

  std::string Write(TimerText::TimerType type, std::int32_t seconds) {
    timer_->SetTimerType(type);
    timer_->UpdateTimer(seconds);
    return label_->GetText();
  }

  engine::testing::TestFolder folder_;
  engine::Scenario run_;
  engine::Text* label_ = nullptr;
  TimerText* timer_ = nullptr;
};

TEST_F(TimerTextTest, CountdownsChooseTheirFormByTheDayAndHourLimits) {
  using Type = TimerText::TimerType;
  struct Case {
    std::int32_t seconds;
    const char* numeric;
    const char* text;
  };
  // The limits belong to the larger form: 86400 already shows days and 3600 already shows hours in
  // the text form. 1234567 s is 14 days (1209600), 6 h (21600), 56 min (3360) and 7 s. The text
  // form keeps only two units of these, 14d 6h.
  const Case cases[] = {
      {86399, "23:59:59", "23h 59m"}, {86400, "01:00:00:00", "1d 0h"}, {3599, "00:59:59", "59m 59s"},
      {3600, "01:00:00", "1h 0m"},    {0, "00:00:00", "0m 0s"},        {1234567, "14:06:56:07", "14d 6h"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Write(Type::Numeric, c.seconds), c.numeric) << c.seconds;
    EXPECT_EQ(Write(Type::Text, c.seconds), c.text) << c.seconds;
  }
  engine::Localization::SetCurrentLanguageCode("ru");
  EXPECT_EQ(Write(Type::Text, 7260), "2 ч 1 мин") << "the current language's translation";
  EXPECT_EQ(Write(static_cast<Type>(7), 100), "") << "an unknown type writes an empty text";
}

TEST_F(TimerTextTest, ACustomTextReplacesTheCountdown) {
  timer_->UpdateTimer(60);
  timer_->SetCustomText("Finished!");
  EXPECT_EQ(label_->GetText(), "Finished!");
}

TEST(TimerTextMissingTermsTest, AMissingTermIsLoggedAndShowsItsOwnName) {
  engine::testing::TestFolder folder;
  folder.Write("resources/Localization/terms.csv", "Term,ru,en\nplayer,Игрок,Player\n");
  engine::Paths::SetDataDir(folder.Path());
  engine::Settings::Use(engine::Settings::InMemory());
  {
    // The inner block ends the scenario and its objects before the globals below are reset.
    engine::Scenario run;
    auto& label = engine::GameObject::Create("Timer").AddComponent<engine::Text>();
    auto& timer = label.gameObject().AddComponent<TimerText>();
    timer.SetTimerLabel(&label);
    engine::LogCapture log;
    // 90 s is under an hour, so the minutes-and-seconds term is looked up, which this terms file
    // lacks.
    timer.UpdateTimer(90);
    EXPECT_EQ(label.GetText(), "timer_m_s") << "the screen shows which term is missing";
    EXPECT_TRUE(log.Contains("timer_m_s"));
  }
  engine::Resources::ClearCache();
  engine::Paths::SetDataDir({});
  engine::Settings::Use(nullptr);
}

}  // namespace
