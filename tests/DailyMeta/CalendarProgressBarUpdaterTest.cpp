// The calendar's month candy bar: the fill its candies give, its points paid once per month during the
// animation, and a stopped animation's points paid at the next update.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>

#include "DailyMeta/CalendarProgressBarUpdater.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"
#include "engine/Widgets.h"
#include "shell/DataManager.h"
#include "support/SentEvents.h"

namespace {

class CalendarProgressBarUpdaterTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the store, the scenario and the bar all exist
  // when the canvas and the points are set up.
  CalendarProgressBarUpdaterTest() {
    engine::Settings::Use(store_);
    engine::Localization::SetCurrentLanguageCode("en");
    engine::Canvas& canvas = engine::Widgets::CreateCanvas("Canvas");
    // The points of the example: widths 0, 100, 200, 300, 400 over the remote candies 0, 5, 25, 55, 100.
    CalendarProgressBarUpdater::Parts parts;
    parts.progressBarImage = &engine::Widgets::CreateImage(canvas.gameObject(), "Fill", "pill");
    parts.enabledArrowSprite = "candy";
    parts.disabledArrowSprite = "candy_empty";
    for (int i = 0; i < CalendarProgressBarUpdater::kPointCount; ++i) {
      parts.points[i].ProgressValue = 100.0F * i;
      parts.points[i].Arrow = &engine::Widgets::CreateImage(canvas.gameObject(), "Point", "candy_empty");
    }
    bar_.Setup(std::move(parts));
    bar_.InitProgressBarPoints();
  }
  // This body runs before the members are destroyed, so the global settings let go of the store
  // while it still exists.
  ~CalendarProgressBarUpdaterTest() override { engine::Settings::Use(nullptr); }

  // One visit of the screen: the bar drawn for the month, then filled and animated to its end.
  void Visit(int candies, lang::DateTime month) {
    bar_.ResetProgressBar();
    bar_.InitProgressBar(month);
    bar_.UpdateProgressBar(candies, month);
    // One second is enough for the fill animation to reach its end. The points are paid while it
    // runs, so a check made before this would miss coins.
    scenario_.RunFor(1.0);
  }
  // Counts the reward events since the test began, not since the last visit.
  static int Paid() { return static_cast<int>(testing_support::SentEventPayloads("calendar_reward").size()); }

  std::shared_ptr<engine::Settings> store_ = engine::Settings::InMemory();
  engine::Scenario scenario_;
  CalendarProgressBarUpdater bar_;
};

const lang::DateTime kMarch2025(2025, 3, 1);

TEST_F(CalendarProgressBarUpdaterTest, TheFillFollowsThePointsAndStaysOffBothEndsOfAPartMonth) {
  struct Case {
    int candies;
    float width;
  };
  // Widths run linearly between two points: 30 candies lie between 25 and 55, so 200 + 100 * 5 /
  // 30 = 216.667. One candy would give 20 and is raised to 40; 99 would give about 397.8 and is
  // held at 384. Only 0 candies give an empty bar, and only 100 or more a full one.
  for (const Case& c : {Case{0, 0}, Case{1, 40}, Case{5, 100}, Case{30, 216.667F}, Case{99, 384},
                        Case{100, 400}, Case{250, 400}}) {
    SCOPED_TRACE(c.candies);
    EXPECT_NEAR(bar_.TargetWidth(c.candies), c.width, 0.01);
  }
  EXPECT_EQ(bar_.Point(4).CandyValue, 100);
  EXPECT_EQ(bar_.Point(3).CoinsValue, 1000);
  // The paid mark belongs to one point and one month. The month is written without a leading zero.
  EXPECT_EQ(CalendarProgressBarUpdater::CoinsCollectedKey(2, MonthSaveStruct::Of(kMarch2025)),
            "coins_collected_from_2_date_2025_3");
}

TEST_F(CalendarProgressBarUpdaterTest, EachPointPaysOncePerMonthWhenTheAnimationPassesIt) {
  const int coins = DataManager::Coins();
  // 30 candies pass the points at 5 and 25, which pay 100 and 500. The point at 55 is not reached
  // and keeps its empty sprite.
  Visit(30, kMarch2025);
  EXPECT_EQ(DataManager::Coins(), coins + 100 + 500);
  EXPECT_EQ(Paid(), 2);
  EXPECT_NEAR(bar_.Width(), 216.667F, 0.01);
  // The width reached is stored under the month, so the next visit starts from it and not from
  // zero.
  EXPECT_NEAR(DataManager::GetProgressBarFillLastShowedValue("2025_3"), 216.667F, 0.01);
  EXPECT_EQ(bar_.Point(2).Arrow.Get()->SpriteName(), "candy");
  EXPECT_EQ(bar_.Point(3).Arrow.Get()->SpriteName(), "candy_empty");

  Visit(30, kMarch2025);
  EXPECT_EQ(DataManager::Coins(), coins + 600) << "a visit without new candies pays nothing";
  EXPECT_EQ(bar_.Point(2).Arrow.Get()->SpriteName(), "candy") << "but shows the points passed";

  // Only the point at 55 is new, so this visit adds 1000 and one event, which makes three.
  Visit(60, kMarch2025);
  EXPECT_EQ(DataManager::Coins(), coins + 600 + 1000);
  EXPECT_EQ(Paid(), 3);

  // April has its own paid marks, so the first two points pay their 600 again and bring the events
  // to five.
  Visit(30, lang::DateTime(2025, 4, 1));
  EXPECT_EQ(DataManager::Coins(), coins + 1600 + 600) << "a new month pays again";
  // A month without candies shows an empty bar, even after a filled one, and adds no event.
  Visit(0, lang::DateTime(2025, 5, 1));
  EXPECT_EQ(bar_.Width(), 0);
  EXPECT_EQ(Paid(), 5);
}

TEST_F(CalendarProgressBarUpdaterTest, PointsAStoppedAnimationReachedArePaidAtTheNextUpdate) {
  const int coins = DataManager::Coins();
  bar_.InitProgressBar(kMarch2025);
  bar_.UpdateProgressBar(100, kMarch2025);
  // The reset comes before any frame has run, so the second that follows animates nothing and pays
  // nothing.
  bar_.ResetProgressBar();  // the player pages away at once
  scenario_.RunFor(1.0);
  EXPECT_EQ(DataManager::Coins(), coins);

  // The stopped visit must not have marked its points as paid: this one pays all four, 100 + 500 +
  // 1000 + 2000 = 3600. The visit after it pays nothing more.
  Visit(100, kMarch2025);
  EXPECT_EQ(DataManager::Coins(), coins + 100 + 500 + 1000 + 2000);
  EXPECT_EQ(bar_.Width(), 400);
  Visit(100, kMarch2025);
  EXPECT_EQ(DataManager::Coins(), coins + 3600);
}

TEST_F(CalendarProgressBarUpdaterTest, AStoredWidthThatDoesNotReadStartsTheBarEmptyWithALogLine) {
  // Each pair holds a way to spoil the stored width and the phrase its warning must contain: text
  // where a number belongs, and a number that is not finite.
  for (const auto& [stored, why] :
       {std::pair<std::function<void(engine::Settings&, const std::string&)>, const char*>{
            [](engine::Settings&s, const std::string&k) { s.SetString(k, "wide"); }, "does not read"},
        {[](engine::Settings&s, const std::string&k) {
           s.SetFloat(k, std::numeric_limits<float>::quiet_NaN());
         },
         "no finite number"}}) {
    // A new capture for each case, so a warning from the first cannot satisfy the check of the
    // second.
    engine::LogCapture log;
    // The bad value is written at the start of each round, because the visit at the end of the
    // round before leaves a good width under the same key.
    stored(*store_, "ProgressBarFillLastShowedValue" + MonthSaveStruct::Of(kMarch2025).ToString());
    bar_.InitProgressBar(kMarch2025);
    EXPECT_EQ(bar_.Width(), 0) << why;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, why));
    Visit(30, kMarch2025);
    EXPECT_NEAR(bar_.Width(), 216.667F, 0.01F) << "animated from the empty bar";
  }
}

}  // namespace
