// The system zone asks localtime_r for the offset at an instant and mktime for the instant of a wall time.
#include "lang/TimeZone.h"

#include <ctime>

#include "lang/DateTime.h"

namespace lang {
namespace {

// Whole seconds since 1970-01-01 of a tick count, rounded down.
int64_t UnixSeconds(int64_t ticks) {
  int64_t ticksSinceEpoch = ticks - DateTime::UnixEpochTicks;
  int64_t seconds = ticksSinceEpoch / TimeSpan::TicksPerSecond;
  if (ticksSinceEpoch % TimeSpan::TicksPerSecond < 0)
    --seconds;
  return seconds;
}

}  // namespace

const SystemTimeZone& SystemTimeZone::Instance() {
  static const SystemTimeZone zone;
  return zone;
}

TimeSpan SystemTimeZone::OffsetAtUtc(int64_t utcTicks) const {
  std::time_t instant = static_cast<std::time_t>(UnixSeconds(utcTicks));
  std::tm local{};
  if (localtime_r(&instant, &local) == nullptr)
    return TimeSpan();
  return TimeSpan(int64_t{local.tm_gmtoff} * TimeSpan::TicksPerSecond);
}

TimeSpan SystemTimeZone::OffsetAtLocal(int64_t localTicks) const {
  DateTime wall(localTicks);
  std::tm fields{};
  fields.tm_year = wall.Year() - 1900;
  fields.tm_mon = wall.Month() - 1;
  fields.tm_mday = wall.Day();
  fields.tm_hour = wall.Hour();
  fields.tm_min = wall.Minute();
  fields.tm_sec = wall.Second();
  fields.tm_isdst = -1;
  fields.tm_wday = -1;
  std::time_t instant = std::mktime(&fields);
  if (instant == static_cast<std::time_t>(-1) && fields.tm_wday < 0)
    return TimeSpan();
  int64_t wholeSeconds = UnixSeconds(localTicks - localTicks % TimeSpan::TicksPerSecond);
  return TimeSpan((wholeSeconds - int64_t{instant}) * TimeSpan::TicksPerSecond);
}

}  // namespace lang
