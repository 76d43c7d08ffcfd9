// The invariant texts of DateTime: writing standard and custom patterns and reading them back.
#include <stdexcept>
#include <vector>

#include "lang/DateTime.h"
#include "lang/TimeZone.h"

namespace lang {
namespace {

[[noreturn]] void BadFormat(std::string_view format) {
  throw std::invalid_argument("invalid or unsupported DateTime format \"" + std::string(format) + "\"");
}

void AppendPadded(std::string& out, int64_t value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width)
    out.append(static_cast<size_t>(width) - digits.size(), '0');
  out += digits;
}

// "+hh:mm" or "-hh:mm".
void AppendOffset(std::string& out, TimeSpan offset) {
  int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
  out.push_back(minutes < 0 ? '-' : '+');
  if (minutes < 0)
    minutes = -minutes;
  AppendPadded(out, minutes / 60, 2);
  out.push_back(':');
  AppendPadded(out, minutes % 60, 2);
}

// The pattern behind a one-letter standard format; empty when the letter names none this class supports.
std::string_view StandardPattern(char letter) {
  switch (letter) {
    case 'd':
      return "MM/dd/yyyy";
    case 'G':
      return "MM/dd/yyyy HH:mm:ss";
    case 'o':
    case 'O':
      return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 's':
      return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't':
      return "HH:mm";
    case 'T':
      return "HH:mm:ss";
    case 'u':
      return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    default:
      return {};
  }
}

size_t RunLength(std::string_view pattern, size_t i) {
  size_t run = 1;
  while (i + run < pattern.size() && pattern[i + run] == pattern[i])
    ++run;
  return run;
}

// One piece of a custom pattern: a field with its letter and run length, or literal text.
struct PatternToken {
  char field = 0;  // a field letter or '.', or 0 for literal text
  int length = 0;
  char literal = 0;
};

// The pattern cut into fields and literal characters; std::invalid_argument for an unclosed quote, a dangling
// escape or a letter this class does not support.
std::vector<PatternToken> Tokenize(std::string_view pattern) {
  std::vector<PatternToken> tokens;
  bool single = false;
  for (size_t i = 0; i < pattern.size();) {
    char c = pattern[i];
    switch (c) {
      case 'y':
      case 'M':
      case 'd':
      case 'H':
      case 'h':
      case 'm':
      case 's':
      case 'f':
      case 'F':
      case 't': {
        size_t run = single ? 1 : RunLength(pattern, i);
        tokens.push_back({c, static_cast<int>(run), 0});
        i += run;
        break;
      }
      case 'K':
      case '.':
        tokens.push_back({c, 1, 0});
        ++i;
        break;
      case '\'':
      case '"': {
        size_t j = i + 1;
        while (j < pattern.size() && pattern[j] != c) {
          if (pattern[j] == '\\' && j + 1 < pattern.size())
            ++j;
          tokens.push_back({0, 0, pattern[j++]});
        }
        if (j >= pattern.size())
          BadFormat(pattern);
        i = j + 1;
        break;
      }
      case '%':
        if (i + 1 >= pattern.size() || pattern[i + 1] == '%')
          BadFormat(pattern);
        single = true;
        ++i;
        continue;
      case '\\':
        if (i + 1 >= pattern.size())
          BadFormat(pattern);
        tokens.push_back({0, 0, pattern[i + 1]});
        i += 2;
        break;
      case 'g':
      case 'z':
        BadFormat(pattern);
      default:
        tokens.push_back({0, 0, c});
        ++i;
    }
    single = false;
  }
  return tokens;
}

std::string FormatCustom(const DateTime& value, std::string_view pattern, const TimeZone& zone) {
  std::string out;
  const int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond;
  for (const PatternToken& token : Tokenize(pattern)) {
    const char c = token.field;
    const int length = token.length;
    switch (c) {
      case 'y':
        AppendPadded(out, length <= 2 ? value.Year() % 100 : value.Year(), length);
        break;
      case 'M':
      case 'd':
        if (length > 2)
          BadFormat(pattern);
        AppendPadded(out, c == 'M' ? value.Month() : value.Day(), length);
        break;
      case 'H':
        AppendPadded(out, value.Hour(), length < 2 ? length : 2);
        break;
      case 'h':
        AppendPadded(out, value.Hour() % 12 == 0 ? 12 : value.Hour() % 12, length < 2 ? length : 2);
        break;
      case 'm':
        AppendPadded(out, value.Minute(), length < 2 ? length : 2);
        break;
      case 's':
        AppendPadded(out, value.Second(), length < 2 ? length : 2);
        break;
      case 'f': {
        if (length > 7)
          BadFormat(pattern);
        int64_t digits = fraction;
        for (int k = length; k < 7; ++k)
          digits /= 10;
        AppendPadded(out, digits, length);
        break;
      }
      case 'F': {
        if (length > 7)
          BadFormat(pattern);
        int64_t digits = fraction;
        for (int k = length; k < 7; ++k)
          digits /= 10;
        int effective = length;
        while (effective > 0 && digits % 10 == 0) {
          digits /= 10;
          --effective;
        }
        if (effective > 0) {
          AppendPadded(out, digits, effective);
        } else if (!out.empty() && out.back() == '.') {
          out.pop_back();
        }
        break;
      }
      case 't':
        out += value.Hour() < 12 ? (length == 1 ? "A" : "AM") : (length == 1 ? "P" : "PM");
        break;
      case 'K':
        if (value.Kind() == DateTimeKind::Utc) {
          out.push_back('Z');
        } else if (value.Kind() == DateTimeKind::Local) {
          AppendOffset(out, zone.OffsetAtLocal(value.Ticks()));
        }
        break;
      case '.':
        out.push_back('.');
        break;
      default:
        out.push_back(token.literal);
    }
  }
  return out;
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}
  bool AtEnd() const { return pos_ == text_.size(); }
  bool Match(char c) {
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  bool Peek(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
  // Up to max digits, as many as there are; how many were read.
  int Digits(int max, int& value) {
    int count = 0;
    value = 0;
    while (count < max && pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
      value = value * 10 + (text_[pos_++] - '0');
      ++count;
    }
    return count;
  }
  bool Digits(int min, int max, int& value) { return Digits(max, value) >= min; }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

struct Fields {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  int64_t fraction = 0;
  bool twelveHour = false;
  int meridiem = -1;  // 0 AM, 1 PM
  bool utc = false;
  bool hasOffset = false;
  int64_t offsetMinutes = 0;
};

bool ReadOffset(Reader& in, Fields& f) {
  if (in.Match('Z')) {
    f.utc = true;
    return true;
  }
  bool negative = in.Peek('-');
  if (!in.Match('+') && !in.Match('-'))
    return true;
  int hours = 0, minutes = 0;
  if (!in.Digits(2, 2, hours))
    return false;
  if (in.Match(':') && !in.Digits(2, 2, minutes))
    return false;
  if (hours > 14 || minutes > 59)
    return false;
  f.hasOffset = true;
  f.offsetMinutes = (negative ? -1 : 1) * (hours * 60 + minutes);
  return true;
}

bool ParseCustom(std::string_view text, std::string_view pattern, Fields& f) {
  Reader in(text);
  const std::vector<PatternToken> tokens = Tokenize(pattern);
  for (size_t i = 0; i < tokens.size(); ++i) {
    const char c = tokens[i].field;
    int length = tokens[i].length;
    int value = 0;
    switch (c) {
      case 'y':
        if (length <= 2) {
          if (!in.Digits(length == 1 ? 1 : 2, 2, value))
            return false;
          f.year = value < 30 ? 2000 + value : 1900 + value;
        } else {
          if (!in.Digits(length, length, f.year))
            return false;
        }
        break;
      case 'M':
      case 'd':
      case 'H':
      case 'h':
      case 'm':
      case 's': {
        if (length > 2) {
          if (c == 'M' || c == 'd')
            BadFormat(pattern);
          length = 2;
        }
        if (!in.Digits(length, 2, value))
          return false;
        (c == 'M' ? f.month : c == 'd' ? f.day : c == 'm' ? f.minute : c == 's' ? f.second : f.hour) = value;
        if (c == 'h')
          f.twelveHour = true;
        break;
      }
      case 'f':
      case 'F': {
        if (length > 7)
          BadFormat(pattern);
        int count = in.Digits(length, value);
        if (c == 'f' && count != length)
          return false;
        f.fraction = value;
        for (int k = count; k < 7; ++k)
          f.fraction *= 10;
        break;
      }
      case 't':
        if (in.Match('A')) {
          f.meridiem = 0;
        } else if (in.Match('P')) {
          f.meridiem = 1;
        } else {
          return false;
        }
        if (length > 1 && !in.Match('M'))
          return false;
        break;
      case 'K':
        if (!ReadOffset(in, f))
          return false;
        break;
      case '.':
        // A '.' before optional fraction digits may be missing along with them.
        if (!in.Match('.')) {
          if (i + 1 < tokens.size() && tokens[i + 1].field == 'F') {
            ++i;
          } else {
            return false;
          }
        }
        break;
      default:
        if (!in.Match(tokens[i].literal))
          return false;
    }
  }
  return in.AtEnd();
}

std::optional<DateTime> Build(const Fields& f, const TimeZone& zone) {
  int hour = f.hour;
  if (f.twelveHour && (hour < 1 || hour > 12))
    return std::nullopt;
  if (f.meridiem >= 0) {
    if (hour > 12)
      return std::nullopt;
    hour = hour % 12 + (f.meridiem == 1 ? 12 : 0);
  }
  if (f.year < 1 || f.year > 9999 || f.month < 1 || f.month > 12 || f.day < 1 ||
      f.day > DateTime::DaysInMonth(f.year, f.month) || hour > 23 || f.minute > 59 || f.second > 59) {
    return std::nullopt;
  }
  DateTime wall(f.year, f.month, f.day, hour, f.minute, f.second);
  int64_t ticks = wall.Ticks() + f.fraction;
  if (f.utc)
    return DateTime(ticks, DateTimeKind::Utc);
  if (!f.hasOffset)
    return DateTime(ticks);
  int64_t utc = ticks - f.offsetMinutes * TimeSpan::TicksPerMinute;
  if (utc < 0 || utc > DateTime::MaxTicks)
    return std::nullopt;
  return DateTime(utc, DateTimeKind::Utc).ToLocalTime(zone);
}

std::string_view ResolvePattern(std::string_view format) {
  if (format.size() != 1)
    return format;
  std::string_view pattern = StandardPattern(format[0]);
  if (pattern.empty())
    BadFormat(format);
  return pattern;
}

bool IsWhite(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

std::string DateTime::ToString() const {
  return FormatCustom(*this, "MM/dd/yyyy HH:mm:ss", SystemTimeZone::Instance());
}

std::string DateTime::ToString(std::string_view format, const TimeZone& zone) const {
  if (format.empty())
    return ToString();
  return FormatCustom(*this, ResolvePattern(format), zone);
}

std::string DateTime::ToString(std::string_view format) const {
  return ToString(format, SystemTimeZone::Instance());
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format,
                                                const TimeZone& zone) {
  if (format.empty())
    BadFormat(format);
  Fields fields;
  if (!ParseCustom(text, ResolvePattern(format), fields))
    return std::nullopt;
  return Build(fields, zone);
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format) {
  return TryParseExact(text, format, SystemTimeZone::Instance());
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, const TimeZone& zone) {
  while (!text.empty() && IsWhite(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsWhite(text.back()))
    text.remove_suffix(1);
  static constexpr std::string_view kPatterns[] = {
      "yyyy-M-d'T'H:mm:ss.FFFFFFFK",
      "yyyy-M-d'T'H:mmK",
      "yyyy-M-d H:mm:ss.FFFFFFFK",
      "yyyy-M-d H:mmK",
      "yyyy-M-dK",
      "M/d/yyyy H:mm:ss.FFFFFFF",
      "M/d/yyyy H:mm",
      "M/d/yyyy",
      "yyyy/M/d H:mm:ss.FFFFFFF",
      "yyyy/M/d H:mm",
      "yyyy/M/d",
  };
  for (std::string_view pattern : kPatterns) {
    Fields fields;
    if (ParseCustom(text, pattern, fields)) {
      if (auto result = Build(fields, zone))
        return result;
    }
  }
  return std::nullopt;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  return TryParse(text, SystemTimeZone::Instance());
}

}  // namespace lang
