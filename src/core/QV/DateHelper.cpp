// Date helpers of the player data and the install identity.
#include "core/QV/DateHelper.h"

#include "engine/Time.h"
#include "lang/Format.h"
#include "lang/TimeSpan.h"

// Turns the engine clock into day numbers, millisecond stamps and a date text. The 3 hours taken
// off move the day boundary: 1970-01-02 02:59 still gives 0, and 03:00 gives 1.
int DateHelper::BorderedDayNumberFrom1970() {
  const lang::DateTime shifted = engine::Time::Now() - lang::TimeSpan(3, 0, 0);
  return static_cast<int>((shifted - lang::DateTime(1970, 1, 1)).Days());
}

std::int64_t DateHelper::MillisFrom2010() {
  // Integer division drops the ticks of an unfinished millisecond.
  return (engine::Time::Now() - lang::DateTime(2010, 1, 1)).Ticks() / lang::TimeSpan::TicksPerMillisecond;
}

std::string DateHelper::DayUTCMoscow() {
  const lang::DateTime moscow = engine::Time::UtcNow() + lang::TimeSpan(3, 0, 0);
  // The offset is a fixed 3 hours, without daylight saving.
  return lang::Format("{0:D4}/{1:D2}/{2:D2}", moscow.Year(), moscow.Month(), moscow.Day());
}

lang::DateTime DateHelper::UTCFromTimestamp(std::int64_t timestamp) {
  return lang::DateTime(1970, 1, 1, lang::DateTimeKind::Utc)
      .AddTicks(timestamp * lang::TimeSpan::TicksPerMillisecond);
}
