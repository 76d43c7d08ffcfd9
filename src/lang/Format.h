// The platform's composite format: "{index[,alignment][:format]}" items filled from typed arguments.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "lang/DateTime.h"
#include "lang/TimeSpan.h"

namespace lang {

// One argument of a composite format, holding what it needs to write itself. A text argument is viewed,
// not copied: it must outlive the Format call, as a temporary in the call's argument list does.
class FormatArg {
 public:
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char16_t> &&
           !std::same_as<T, char32_t> && !std::same_as<T, wchar_t> && !std::same_as<T, char8_t>)
      FormatArg(T value)
      : kind_(std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned),
        integer_(static_cast<uint64_t>(value)),
        bits_(sizeof(T) * 8) {}
  // A template so that no pointer converts to it silently.
  template <std::same_as<bool> B>
  FormatArg(B value) : kind_(Kind::Bool), integer_(value) {}
  FormatArg(double value) : kind_(Kind::Double), double_(value) {}
  FormatArg(float value) : kind_(Kind::Float), float_(value) {}
  // A character of the text, written as itself.
  FormatArg(char value) : kind_(Kind::Char), integer_(static_cast<unsigned char>(value)) {}
  FormatArg(char16_t value) : kind_(Kind::Char16), integer_(value) {}
  FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}
  FormatArg(const char* value) : kind_(Kind::Text), text_(value) {}
  FormatArg(const std::string& value) : kind_(Kind::Text), text_(value) {}
  FormatArg(std::u16string_view value);
  FormatArg(const char16_t* value) : FormatArg(std::u16string_view(value)) {}
  FormatArg(const std::u16string& value) : FormatArg(std::u16string_view(value)) {}
  FormatArg(DateTime value) : kind_(Kind::DateTime), dateTime_(value) {}
  FormatArg(TimeSpan value) : kind_(Kind::TimeSpan), timeSpan_(value) {}

  // The argument's text under an item's format: numbers take numeric formats, DateTime and TimeSpan their
  // own, booleans ("True"/"False") and texts ignore it. std::invalid_argument for a format its type rejects.
  std::string ToString(std::string_view format) const;

 private:
  enum class Kind {
    Signed,
    Unsigned,
    Bool,
    Double,
    Float,
    Char,
    Char16,
    Text,
    OwnedText,
    DateTime,
    TimeSpan
  };
  Kind kind_;
  uint64_t integer_ = 0;
  int bits_ = 64;
  double double_ = 0;
  float float_ = 0;
  std::string_view text_;
  std::string ownedText_;
  DateTime dateTime_;
  TimeSpan timeSpan_;
};

// std::invalid_argument for a bad format: an index without argument, an unclosed or unescaped brace, a
// bad alignment or a format its argument rejects.
std::string Format(std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return Format(format, std::span<const FormatArg>(list));
}

}  // namespace lang
