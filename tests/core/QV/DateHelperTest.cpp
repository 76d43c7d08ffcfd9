// Tests of the date helpers of the player data and the install identity.
#include "core/QV/DateHelper.h"

#include <gtest/gtest.h>

#include "engine/Scenario.h"
#include "lang/DateTime.h"
#include "lang/TimeSpan.h"

namespace {

// Each test sets the scenario's clock and compares one helper's result with a value worked out by
// hand. SetLocal takes the wall time the device should show and subtracts the offset to get UTC:
// 03:00 at UTC+9 becomes 18:00 of the previous day.
class DateHelperTest : public ::testing::Test {
 protected:
  // The device shows `local` in a zone `offsetHours` east of UTC.
  void SetLocal(lang::DateTime local, int offsetHours) {
    scenario_.Clock().SetUtcOffset(lang::TimeSpan(offsetHours, 0, 0));
    scenario_.Clock().SetUtcTicks((local - lang::TimeSpan(offsetHours, 0, 0)).Ticks());
  }
  engine::Scenario scenario_;
};

TEST_F(DateHelperTest, GameDayTurnsAtThreeInTheMorningLocalTime) {
  struct Case {
    lang::DateTime local;
    int day;
  };
  // 10 March 2024 is day 19792 after 1970. The day starts three hours late, so 02:59:59 still
  // belongs to 19791, and 01:00 on 11 March still to 19792.
  for (const Case& c : {Case{lang::DateTime(2024, 3, 10, 2, 59, 59), 19791},
                        Case{lang::DateTime(2024, 3, 10, 3, 0, 0), 19792},
                        Case{lang::DateTime(2024, 3, 10, 23, 59, 0), 19792},
                        Case{lang::DateTime(2024, 3, 11, 1, 0, 0), 19792}}) {
    for (int offset : {0, 9, -5}) {
      SCOPED_TRACE(c.local.ToString() + " at UTC" + std::to_string(offset));
      SetLocal(c.local, offset);
      EXPECT_EQ(DateHelper::BorderedDayNumberFrom1970(), c.day);
    }
  }
}

TEST_F(DateHelperTest, MillisecondsSince2010CountLocalWallTime) {
  SetLocal(lang::DateTime(2010, 1, 1, 0, 0, 1, 250), 4);
  EXPECT_EQ(DateHelper::MillisFrom2010(), 1250);
  // Times before 2010 stay negative here, whereas the user id turns them into zero.
  SetLocal(lang::DateTime(2009, 12, 31, 23, 59, 59), 0);
  EXPECT_EQ(DateHelper::MillisFrom2010(), -1000);
}

TEST_F(DateHelperTest, MoscowDayIsUtcPlusThreeHours) {
  // 20:59 UTC is 23:59 in Moscow; one minute later the date changes there.
  scenario_.Clock().SetUtcTicks(lang::DateTime(2024, 3, 7, 20, 59, 0).Ticks());
  EXPECT_EQ(DateHelper::DayUTCMoscow(), "2024/03/07");
  scenario_.Clock().SetUtcTicks(lang::DateTime(2024, 3, 7, 21, 0, 0).Ticks());
  EXPECT_EQ(DateHelper::DayUTCMoscow(), "2024/03/08");
}

TEST_F(DateHelperTest, TimestampIsMillisecondsSinceTheUnixEpoch) {
  EXPECT_EQ(DateHelper::UTCFromTimestamp(1709769600123), lang::DateTime(2024, 3, 7, 0, 0, 0, 123));
  EXPECT_EQ(DateHelper::UTCFromTimestamp(0).Kind(), lang::DateTimeKind::Utc);
}

}  // namespace
