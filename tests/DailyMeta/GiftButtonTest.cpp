// Tests of the daily gift: the amounts over consecutive player days, a missed day, a second tap, the clock
// going back, the 03:00 day boundary and stored days that do not read.
#include <gtest/gtest.h>

#include <string>

#include "DailyMeta/GiftButton.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/MessageDialog.h"
#include "support/PlayerFixture.h"

namespace {

class GiftButtonTest : public testing_support::PlayerFixture {
 protected:
  GiftButtonTest()
      : PlayerFixture(
            "Term,ru,en\nN coins reward,{0} монет!,{0} coins!\n"
            "Come back tomorrow to get N coins,Завтра {0},Tomorrow {0}\n"
            "Already rewarded,Уже,Taken\nAlready rewarded message,Завтра {0},Next {0}\n",
            {"resources/GameMode/GameModeSettings.json", "resources/QuexvaneKVX.json"}, "en") {}

  // A tap at the local time `when`: the coins it paid and the popup's two texts.
  struct Tap {
    int paid;
    std::string title;
    std::string message;
  };
  Tap TapAt(lang::DateTime when) {
    Run().Clock().SetUtcTicks(when.Ticks());
    const int before = DataManager::Coins();
    GiftButton::GiveDailyRewardIfNeeded();
    const MessageDialog* popup = MessageDialog::Instance();
    Tap tap{DataManager::Coins() - before, popup->Title().GetText(), popup->Message().GetText()};
    MessageDialog::Instance()->OnOkClick();
    Run().RunFor(1);
    return tap;
  }
};

TEST_F(GiftButtonTest, TheGiftGrowsOverConsecutivePlayerDaysAndStartsAgainAfterAGap) {
  struct Case {
    lang::DateTime when;
    int paid;
    const char* title;
    const char* message;
  };
  const Case cases[] = {
      {lang::DateTime(2026, 3, 10, 12, 0, 0), 100, "100 coins!", "Tomorrow 180"},  // the first gift
      {lang::DateTime(2026, 3, 10, 20, 0, 0), 0, "Taken", "Next 180"},             // the same day
      {lang::DateTime(2026, 3, 11, 2, 59, 0), 0, "Taken", "Next 180"},             // still the 10th's day
      {lang::DateTime(2026, 3, 11, 3, 0, 0), 180, "180 coins!", "Tomorrow 300"},
      {lang::DateTime(2026, 3, 12, 9, 0, 0), 300, "300 coins!", "Tomorrow 300"},
      {lang::DateTime(2026, 3, 13, 9, 0, 0), 300, "300 coins!", "Tomorrow 300"},
      {lang::DateTime(2026, 3, 11, 9, 0, 0), 0, "Taken", "Next 300"},             // the clock went back
      {lang::DateTime(2026, 3, 15, 9, 0, 0), 100, "100 coins!", "Tomorrow 180"},  // the 14th was missed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.when.Day() << " " << c.when.Hour() << ":" << c.when.Minute());
    const Tap tap = TapAt(c.when);
    EXPECT_EQ(tap.paid, c.paid);
    EXPECT_EQ(tap.title, c.title);
    EXPECT_EQ(tap.message, c.message);
  }
  EXPECT_EQ(DataManager::DailyRewardedSequence(), 1);
  const std::vector<std::string> changes = Sent("resource_change");
  ASSERT_FALSE(changes.empty());
  EXPECT_NE(changes.back().find("gift_coins_received"), std::string::npos) << changes.back();
}

TEST_F(GiftButtonTest, StoredGiftDaysThatDoNotReadStartANewRunWithALogLine) {
  engine::LogCapture log;
  Store().SetString("LastDailyRewardedDay", "yesterday");
  Store().SetInt("DailyRewardedSequence", -7);
  const Tap tap = TapAt(lang::DateTime(2026, 3, 10, 12, 0, 0));
  EXPECT_EQ(tap.paid, 100);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"LastDailyRewardedDay\""));
  EXPECT_EQ(DataManager::DailyRewardedSequence(), 1);
}

}  // namespace
