// Parsing of composite formats follows the platform's grammar, including where it allows spaces.
#include "lang/Format.h"

#include <stdexcept>

#include "lang/NumberText.h"
#include "lang/Utf.h"

namespace lang {
namespace {

constexpr int kMaxIndexOrWidth = 1000000;

[[noreturn]] void BadFormat(std::string_view format) {
  throw std::invalid_argument("input string was not in a correct format: \"" + std::string(format) + "\"");
}

// Alignment counts UTF-16 code units, as the platform's text length does.
size_t Utf16Length(std::string_view utf8) {
  size_t length = 0;
  for (unsigned char byte : utf8) {
    if ((byte & 0xC0) != 0x80)
      length += byte >= 0xF0 ? 2 : 1;
  }
  return length;
}

}  // namespace

FormatArg::FormatArg(std::u16string_view value) : kind_(Kind::OwnedText), ownedText_(Utf::ToUtf8(value)) {}

std::string FormatArg::ToString(std::string_view format) const {
  switch (kind_) {
    case Kind::Signed:
      return bits_ == 64   ? NumberText::ToString(static_cast<int64_t>(integer_), format)
             : bits_ == 32 ? NumberText::ToString(static_cast<int32_t>(integer_), format)
             : bits_ == 16 ? NumberText::ToString(static_cast<int16_t>(integer_), format)
                           : NumberText::ToString(static_cast<int8_t>(integer_), format);
    case Kind::Unsigned:
      return bits_ == 64   ? NumberText::ToString(integer_, format)
             : bits_ == 32 ? NumberText::ToString(static_cast<uint32_t>(integer_), format)
             : bits_ == 16 ? NumberText::ToString(static_cast<uint16_t>(integer_), format)
                           : NumberText::ToString(static_cast<uint8_t>(integer_), format);
    case Kind::Bool:
      return integer_ != 0 ? "True" : "False";
    case Kind::Double:
      return NumberText::ToString(double_, format);
    case Kind::Float:
      return NumberText::ToString(float_, format);
    case Kind::Char:
      return std::string(1, static_cast<char>(integer_));
    case Kind::Char16:
      return Utf::ToUtf8(std::u16string(1, static_cast<char16_t>(integer_)));
    case Kind::Text:
      return std::string(text_);
    case Kind::OwnedText:
      return ownedText_;
    case Kind::DateTime:
      return dateTime_.ToString(format);
    case Kind::TimeSpan:
      return timeSpan_.ToString(format);
  }
  return {};
}

std::string Format(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  const size_t n = format.size();
  size_t i = 0;
  auto isDigit = [&](size_t at) { return at < n && format[at] >= '0' && format[at] <= '9'; };
  auto skipSpaces = [&] {
    while (i < n && format[i] == ' ')
      ++i;
  };
  while (i < n) {
    char c = format[i];
    if (c == '}') {
      if (i + 1 < n && format[i + 1] == '}') {
        out.push_back('}');
        i += 2;
        continue;
      }
      BadFormat(format);
    }
    if (c != '{') {
      out.push_back(c);
      ++i;
      continue;
    }
    if (i + 1 < n && format[i + 1] == '{') {
      out.push_back('{');
      i += 2;
      continue;
    }
    ++i;
    if (!isDigit(i))
      BadFormat(format);
    int index = 0;
    while (isDigit(i)) {
      index = index * 10 + (format[i++] - '0');
      if (index >= kMaxIndexOrWidth)
        BadFormat(format);
    }
    skipSpaces();
    int width = 0;
    bool leftAligned = false;
    if (i < n && format[i] == ',') {
      ++i;
      skipSpaces();
      if (i < n && format[i] == '-') {
        leftAligned = true;
        ++i;
      }
      if (!isDigit(i))
        BadFormat(format);
      while (isDigit(i)) {
        width = width * 10 + (format[i++] - '0');
        if (width >= kMaxIndexOrWidth)
          BadFormat(format);
      }
      skipSpaces();
    }
    std::string_view itemFormat;
    if (i < n && format[i] == ':') {
      size_t start = ++i;
      while (i < n && format[i] != '}') {
        if (format[i] == '{')
          BadFormat(format);
        ++i;
      }
      itemFormat = format.substr(start, i - start);
    }
    if (i >= n || format[i] != '}')
      BadFormat(format);
    ++i;
    if (static_cast<size_t>(index) >= args.size())
      BadFormat(format);
    std::string text = args[static_cast<size_t>(index)].ToString(itemFormat);
    size_t length = Utf16Length(text);
    size_t padding = static_cast<size_t>(width) > length ? static_cast<size_t>(width) - length : 0;
    if (!leftAligned)
      out.append(padding, ' ');
    out += text;
    if (leftAligned)
      out.append(padding, ' ');
  }
  return out;
}

}  // namespace lang
