// Factories and texts of TimeSpan; every range check comes before the arithmetic it protects.
#include "lang/TimeSpan.h"

#include <cmath>
#include <stdexcept>

namespace lang {
namespace {

// Builds spans from calendar-style parts or fractional units, does overflow-checked arithmetic on
// their tick counts, and writes them as text. The double factories all pass through Interval,
// which rounds to whole milliseconds before scaling to ticks. ToString picks one of three writers,
// and each first calls Split, so the digit code works on non-negative numbers. The limits here are
// quotients truncated toward zero, so a count within them can be multiplied back to ticks without
// leaving int64_t.
constexpr int64_t kMaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;
constexpr int64_t kMinMilliseconds = INT64_MIN / TimeSpan::TicksPerMillisecond;
constexpr int64_t kMaxSeconds = INT64_MAX / TimeSpan::TicksPerSecond;
constexpr int64_t kMinSeconds = INT64_MIN / TimeSpan::TicksPerSecond;

TimeSpan Interval(double value, double millisecondsPerUnit) {
  if (std::isnan(value))
    throw std::invalid_argument("TimeSpan: value cannot be NaN");
  // The cast below truncates, so half a unit is added away from zero first: 1.5 ms becomes 2.0 and
  // gives 2, -1.5 becomes -2.0 and gives -2. Infinities pass through here and are caught by the
  // range check, before a cast that would be undefined for them.
  double milliseconds = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
  if (milliseconds > static_cast<double>(kMaxMilliseconds) ||
      milliseconds < static_cast<double>(kMinMilliseconds)) {
    throw std::overflow_error("TimeSpan overflowed because the duration is too long");
  }
  return TimeSpan(static_cast<int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

// Pads with leading zeros but never cuts: 5 at width 2 gives "05", 123 at width 2 gives "123".
// Pass only non-negative values, since a minus sign would count as a digit and end up behind the
// zeros.
void AppendPadded(std::string& out, int64_t value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width)
    out.append(static_cast<size_t>(width) - digits.size(), '0');
  out += digits;
}

[[noreturn]] void BadFormat(std::string_view format) {
  throw std::invalid_argument("invalid TimeSpan format \"" + std::string(format) + "\"");
}

// Positive day count and time of day of the span, with its sign apart.
struct Parts {
  bool negative;
  int64_t days;
  // Ticks within the last partial day, from 0 to TicksPerDay - 1.
  int64_t time;
};

Parts Split(int64_t ticks) {
  // Divides before negating, because INT64_MIN itself has no positive counterpart, while its
  // quotient and remainder do.
  int64_t days = ticks / TimeSpan::TicksPerDay;
  int64_t time = ticks % TimeSpan::TicksPerDay;
  if (ticks < 0)
    return {true, -days, -time};
  return {false, days, time};
}

// Cuts the seven-digit fraction to `digits` places without rounding, then drops trailing zeros.
// With 7 digits, 500000 ticks shrink to 5 with two places left and print as "05"; a fraction of
// zero prints nothing.
void AppendTrimmedFraction(std::string& out, int64_t fraction, int digits) {
  int64_t value = fraction;
  for (int i = digits; i < 7; ++i)
    value /= 10;
  int effective = digits;
  while (effective > 0 && value % 10 == 0) {
    value /= 10;
    --effective;
  }
  if (effective > 0)
    AppendPadded(out, value, effective);
}

std::string Constant(int64_t ticks) {
  Parts p = Split(ticks);
  std::string out;
  if (p.negative)
    out.push_back('-');
  // Days appear only when there are some, followed by a dot: 1 day 02:03:04.5 gives
  // "1.02:03:04.5000000", and a zero span gives "00:00:00".
  if (p.days != 0) {
    out += std::to_string(p.days);
    out.push_back('.');
  }
  AppendPadded(out, p.time / TimeSpan::TicksPerHour % 24, 2);
  out.push_back(':');
  AppendPadded(out, p.time / TimeSpan::TicksPerMinute % 60, 2);
  out.push_back(':');
  AppendPadded(out, p.time / TimeSpan::TicksPerSecond % 60, 2);
  int64_t fraction = p.time % TimeSpan::TicksPerSecond;
  if (fraction != 0) {
    out.push_back('.');
    AppendPadded(out, fraction, 7);
  }
  return out;
}

// For 1 day 2:03:04.5 the short form gives "1:2:03:04.5" and the full form "1:02:03:04.5000000".
// The full form keeps zero days and a zero fraction.
std::string General(int64_t ticks, bool full) {
  Parts p = Split(ticks);
  std::string out;
  if (p.negative)
    out.push_back('-');
  if (full || p.days != 0) {
    out += std::to_string(p.days);
    out.push_back(':');
  }
  AppendPadded(out, p.time / TimeSpan::TicksPerHour % 24, full ? 2 : 1);
  out.push_back(':');
  AppendPadded(out, p.time / TimeSpan::TicksPerMinute % 60, 2);
  out.push_back(':');
  AppendPadded(out, p.time / TimeSpan::TicksPerSecond % 60, 2);
  int64_t fraction = p.time % TimeSpan::TicksPerSecond;
  if (full) {
    out.push_back('.');
    AppendPadded(out, fraction, 7);
  } else if (fraction != 0) {
    out.push_back('.');
    AppendTrimmedFraction(out, fraction, 7);
  }
  return out;
}

// Reads the pattern in runs of one repeated character, the run length being the field width. The
// quote, backslash and percent cases replace `run` with the number of characters they consume, so
// the step at the loop's end lands on the next unread one.
std::string Custom(int64_t ticks, std::string_view format) {
  Parts p = Split(ticks);
  std::string out;
  for (size_t i = 0; i < format.size();) {
    char c = format[i];
    size_t run = 1;
    while (i + run < format.size() && format[i + run] == c)
      ++run;
    int length = static_cast<int>(run);
    switch (c) {
      case 'd':
        if (length > 8)
          BadFormat(format);
        AppendPadded(out, p.days, length);
        break;
      case 'h':
      case 'm':
      case 's': {
        if (length > 2)
          BadFormat(format);
        int64_t value = c == 'h'   ? p.time / TimeSpan::TicksPerHour % 24
                        : c == 'm' ? p.time / TimeSpan::TicksPerMinute % 60
                                   : p.time / TimeSpan::TicksPerSecond % 60;
        AppendPadded(out, value, length);
        break;
      }
      case 'f': {
        if (length > 7)
          BadFormat(format);
        int64_t value = p.time % TimeSpan::TicksPerSecond;
        // Keeps the leading `length` digits by truncation: 1234567 with "fff" becomes 123.
        for (int k = length; k < 7; ++k)
          value /= 10;
        AppendPadded(out, value, length);
        break;
      }
      case 'F':
        if (length > 7)
          BadFormat(format);
        AppendTrimmedFraction(out, p.time % TimeSpan::TicksPerSecond, length);
        break;
      case '\'':
      case '"': {
        // The literal ends at the next quote of the same kind, so the other kind may stand inside
        // it, and a backslash there is plain text.
        size_t close = format.find(c, i + 1);
        if (close == std::string_view::npos)
          BadFormat(format);
        out.append(format.substr(i + 1, close - i - 1));
        run = close - i + 1;
        break;
      }
      case '\\':
        if (i + 1 >= format.size())
          BadFormat(format);
        out.push_back(format[i + 1]);
        run = 2;
        break;
      case '%':
        // The percent sign prints nothing and lets a single specifier stand as a custom pattern:
        // "%d" gives the days, while "d" alone is rejected by ToString. It must therefore be
        // followed by something other than another percent sign.
        if (i + 1 >= format.size() || format[i + 1] == '%')
          BadFormat(format);
        run = 1;
        break;
      default:
        BadFormat(format);
    }
    i += run;
  }
  return out;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) {
  // Widening each factor first keeps the sum exact for all int arguments; parts may exceed their
  // usual range or differ in sign, so (1, -30, 0) is 30 minutes.
  int64_t total = int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds;
  if (total > kMaxSeconds || total < kMinSeconds)
    throw std::out_of_range("TimeSpan too long");
  ticks_ = total * TicksPerSecond;
}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
  int64_t total =
      (int64_t{days} * 86400 + int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds) * 1000 + milliseconds;
  if (total > kMaxMilliseconds || total < kMinMilliseconds)
    throw std::out_of_range("TimeSpan too long");
  ticks_ = total * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double value) {
  return Interval(value, 86400000.0);
}
TimeSpan TimeSpan::FromHours(double value) {
  return Interval(value, 3600000.0);
}
TimeSpan TimeSpan::FromMinutes(double value) {
  return Interval(value, 60000.0);
}
TimeSpan TimeSpan::FromSeconds(double value) {
  return Interval(value, 1000.0);
}
TimeSpan TimeSpan::FromMilliseconds(double value) {
  return Interval(value, 1.0);
}

double TimeSpan::TotalDays() const {
  return static_cast<double>(ticks_) * (1.0 / TicksPerDay);
}
double TimeSpan::TotalHours() const {
  return static_cast<double>(ticks_) * (1.0 / TicksPerHour);
}
double TimeSpan::TotalMinutes() const {
  return static_cast<double>(ticks_) * (1.0 / TicksPerMinute);
}
double TimeSpan::TotalSeconds() const {
  return static_cast<double>(ticks_) * (1.0 / TicksPerSecond);
}

double TimeSpan::TotalMilliseconds() const {
  double value = static_cast<double>(ticks_) * (1.0 / TicksPerMillisecond);
  // The extreme tick counts carry a fraction beyond the limit: MaxValue would give about
  // 922337203685477.58 and is cut to 922337203685477, which Interval still accepts.
  if (value > static_cast<double>(kMaxMilliseconds))
    return static_cast<double>(kMaxMilliseconds);
  if (value < static_cast<double>(kMinMilliseconds))
    return static_cast<double>(kMinMilliseconds);
  return value;
}

TimeSpan TimeSpan::Duration() const {
  if (ticks_ == INT64_MIN)
    throw std::overflow_error("the duration of TimeSpan.MinValue cannot be represented");
  return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::operator-() const {
  if (ticks_ == INT64_MIN)
    throw std::overflow_error("negating TimeSpan.MinValue overflows");
  return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  // Signed overflow is undefined, so the room left is compared instead of the sum; the sign of
  // `other` decides which bound matters and keeps the subtraction itself in range.
  if ((other.ticks_ > 0 && ticks_ > INT64_MAX - other.ticks_) ||
      (other.ticks_ < 0 && ticks_ < INT64_MIN - other.ticks_)) {
    throw std::overflow_error("TimeSpan overflowed because the duration is too long");
  }
  return TimeSpan(ticks_ + other.ticks_);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  // Not written as adding -other, since negating INT64_MIN would throw even where the difference
  // fits: -1 minus MinValue is exactly MaxValue.
  if ((other.ticks_ < 0 && ticks_ > INT64_MAX + other.ticks_) ||
      (other.ticks_ > 0 && ticks_ < INT64_MIN + other.ticks_)) {
    throw std::overflow_error("TimeSpan overflowed because the duration is too long");
  }
  return TimeSpan(ticks_ - other.ticks_);
}

std::string TimeSpan::ToString() const {
  return Constant(ticks_);
}

std::string TimeSpan::ToString(std::string_view format) const {
  if (format.empty() || format == "c" || format == "t" || format == "T")
    return Constant(ticks_);
  if (format == "g")
    return General(ticks_, false);
  if (format == "G")
    return General(ticks_, true);
  // Remaining one-character formats are refused here, before Custom could take them for a pattern.
  if (format.size() == 1)
    BadFormat(format);
  return Custom(ticks_, format);
}

}  // namespace lang
