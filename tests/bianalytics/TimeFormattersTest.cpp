// The time formatters with the unit texts d, h, m and s: one value, timers of two and three values, the
// millisecond formatters and the device's UTC offset.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Formatting/FormatterMsBase.h"
#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Formatting/FormatterMsRoundSec.h"
#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Formatting/FormatterMsRoundWithValue.h"
#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Formatting/FormatterOneValueType.h"
#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Formatting/FormatterTimeOneValue.h"
#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Formatting/FormatterTimerHourMinutes.h"
#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Formatting/FormatterTimerThreeValue.h"
#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Formatting/FormatterTimerTwoValues.h"
#include "bianalytics/Utils/Packages/com.orvalle.time/Runtime/Formatting/ServiceTime.h"
#include "engine/Scenario.h"

namespace Orvalle::TimeService {
namespace {

// Fixed one-letter unit texts, so the expected strings depend only on which units a formatter
// picks and how it pads them.
class Units : public IProviderTextTime {
 public:
  std::string TextMeasure(KeyTimeMeasures key) override {
    switch (key) {
      case KeyTimeMeasures::Days:
        return "d";
      case KeyTimeMeasures::Hours:
        return "h";
      case KeyTimeMeasures::Minutes:
        return "m";
      case KeyTimeMeasures::Seconds:
        return "s";
    }
    return "?";
  }
};

TEST(TimeFormattersTest, SpansAreWrittenByTheirFormattersTable) {
  auto units = std::make_shared<Units>();
  struct Case {
    lang::TimeSpan span;
    const char* oneValue;
    const char* hourMinutes;
    const char* twoValues;
    const char* threeValues;
  };
  // The hour and minute timer carries days into hours, so 1 day 2 hours gives 26h. When the hours
  // part is 0 it writes total minutes alone: 1 day 30 minutes is 24 * 60 + 30 = 1470m. The
  // two-value timer starts at the largest unit that isn't 0, with minutes as the lowest start, so
  // 59 seconds is "0m 59s". The three-value timer starts with days if there are any, otherwise
  // with hours. Values after the first are padded to two digits.
  const Case cases[] = {
      {lang::TimeSpan(1, 2, 5, 0), "1d", "26h 05m", "1d 02h", "1d 02h 05m"},
      {lang::TimeSpan(0, 0, 3, 7), "3m", "3m", "3m 07s", "0h 03m 07s"},
      {lang::TimeSpan(1, 0, 30, 0), "1d", "1470m", "1d 00h", "1d 00h 30m"},
      {lang::TimeSpan(0, 0, 0, 59), "59s", "0m", "0m 59s", "0h 00m 59s"},
      {lang::TimeSpan(1, 23, 0, 0), "1d", "47h 00m", "1d 23h", "1d 23h 00m"},
      {lang::TimeSpan(0, 4, 0, 9), "4h", "4h 00m", "4h 00m", "4h 00m 09s"},
  };
  FormatterTimeOneValue oneValue(units, false);
  FormatterTimerHourMinutes hourMinutes(units);
  FormatterTimerTwoValues twoValues(units);
  FormatterTimerThreeValue threeValues(units);
  for (const Case& c : cases) {
    EXPECT_EQ(oneValue.FormatTime(c.span), c.oneValue) << c.span.ToString();
    EXPECT_EQ(hourMinutes.FormatTime(c.span), c.hourMinutes) << c.span.ToString();
    EXPECT_EQ(twoValues.FormatTime(c.span), c.twoValues) << c.span.ToString();
    EXPECT_EQ(threeValues.FormatTime(c.span), c.threeValues) << c.span.ToString();
  }
  // The extra half hour is dropped.
  EXPECT_EQ(FormatterTimeOneValue(units, true).FormatTime(lang::TimeSpan(0, 2, 30, 0)), "2h");
  // The last argument chooses between the hours part of the span and its total: 1 day 2 hours
  // gives 2 with false, and 24 + 2 = 26 with true.
  EXPECT_EQ(
      FormatterOneValueType(units, KeyTimeMeasures::Hours, false).FormatTime(lang::TimeSpan(1, 2, 0, 0)),
      "2h");
  EXPECT_EQ(FormatterOneValueType(units, KeyTimeMeasures::Hours, true).FormatTime(lang::TimeSpan(1, 2, 0, 0)),
            "26h");
  // The cast makes a key that matches none of the four units, which has to fail instead of giving
  // some number.
  EXPECT_THROW(
      TimeSpanValueFormatter::GetValueFromSpan(lang::TimeSpan(), static_cast<KeyTimeMeasures>(7), true),
      std::out_of_range);
}

TEST(TimeFormattersTest, MillisecondsAreWrittenAsSeconds) {
  // The fraction is cut towards zero, so -1.5 seconds becomes -1; rounding down would give -2.
  EXPECT_EQ(FormatterMsBase().Format(-1500), "-1");
  EXPECT_EQ(FormatterMsBase().Format(12900), "12");
  // Whole seconds go down to a multiple of the given step: 12 with a step of 5 becomes 10. A step
  // of 0 gives "0" and does not fail.
  EXPECT_EQ(FormatterMsRoundWithValue(5).Format(12900), "10");
  EXPECT_EQ(FormatterMsRoundWithValue(0).Format(12900), "0");
  // Here the fraction is kept, and a whole number of seconds is written without decimals.
  EXPECT_EQ(FormatterMsRoundSec("{0} s").Format(1500), "1.5 s");
  EXPECT_EQ(FormatterMsRoundSec("{0}").Format(2000), "2");
}

TEST(TimeFormattersTest, TheUtcOffsetIsTheLocalZonesNow) {
  engine::Scenario scenario;
  // An offset with a half hour shows that minutes are kept and not rounded to whole hours.
  scenario.Clock().SetUtcOffset(lang::TimeSpan(5, 30, 0));
  EXPECT_EQ(ServiceTime().GetUtcOffset().Ticks(), lang::TimeSpan(5, 30, 0).Ticks());
}

}  // namespace
}  // namespace Orvalle::TimeService
