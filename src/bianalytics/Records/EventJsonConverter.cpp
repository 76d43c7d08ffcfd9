// The writer rules of the event record's text form.
#include "bianalytics/Records/EventJsonConverter.h"

#include <cmath>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/ValueText.h"

namespace Orvalle::BiAnalytics {
namespace {

void WriteUnit(std::string& out, std::uint32_t unit) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) {
    out += kHex[(unit >> shift) & 0xF];
  }
}

// The next code point of UTF-8 text at `i`, U+FFFD for an ill-formed sequence (one byte consumed).
std::uint32_t NextCodePoint(const std::string& text, std::size_t& i) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(i);
  // The top bits of the lead byte give the sequence length; 0 marks a byte that cannot start one,
  // such as a stray continuation byte 0x80.
  int length = lead < 0x80           ? 1
               : (lead >> 5) == 0x6  ? 2
               : (lead >> 4) == 0xE  ? 3
               : (lead >> 3) == 0x1E ? 4
                                     : 0;
  // Checked before any trailing byte is read, so a text cut off inside a sequence yields U+FFFD
  // and not a read past its end.
  if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
    ++i;
    return 0xFFFD;
  }
  // The mask drops the length bits. For C3 A9 the lead leaves 3, and (3 << 6) | 0x29 is 0xE9.
  std::uint32_t point = length == 1 ? lead : lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      // Stepping one byte, not the whole length, lets a valid character right after a broken lead
      // still be read.
      ++i;
      return 0xFFFD;
    }
    point = (point << 6) | (byte(i + k) & 0x3F);
  }
  static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // Refuses overlong forms (C0 80 decodes to 0, below 0x80), values past the Unicode range, and
  // surrogates, which WriteText must only produce in pairs.
  if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += static_cast<std::size_t>(length);
  return point;
}

void WriteText(std::string& out, const std::string& text) {
  out += '"';
  for (std::size_t i = 0; i < text.size();) {
    const std::uint32_t point = NextCodePoint(text, i);
    switch (point) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (point >= 0x20 && point <= 0x7E) {
          out += static_cast<char>(point);
        } else if (point >= 0x10000) {
          WriteUnit(out, 0xD800 + ((point - 0x10000) >> 10));
          WriteUnit(out, 0xDC00 + ((point - 0x10000) & 0x3FF));
        } else {
          WriteUnit(out, point);
        }
    }
  }
  out += '"';
}

void Write(std::string& out, const BiValue& value) {
  const auto& v = value.value;
  if (const auto* flag = std::get_if<bool>(&v)) {
    out += *flag ? "true" : "false";
  } else if (const auto* number = std::get_if<std::int64_t>(&v)) {
    out += std::to_string(*number);
  } else if (const auto* unsignedNumber = std::get_if<std::uint64_t>(&v)) {
    out += std::to_string(*unsignedNumber);
  } else if (const auto* single = std::get_if<float>(&v)) {
    // Floats have their own branch because 0.1f widened to double would print as
    // 0.10000000149011612.
    out += std::isfinite(*single) ? DataStorage::FloatText(*single) : "null";
  } else if (const auto* real = std::get_if<double>(&v)) {
    out += std::isfinite(*real) ? DataStorage::DoubleText(*real) : "null";
  } else if (const auto* text = std::get_if<std::string>(&v)) {
    WriteText(out, *text);
  } else if (const auto* list = std::get_if<std::shared_ptr<const BiList>>(&v)) {
    out += '[';
    bool first = true;
    for (const BiValue& item : **list) {
      if (!first) {
        out += ',';
      }
      first = false;
      Write(out, item);
    }
    out += ']';
  } else if (const auto* dictionary = std::get_if<std::shared_ptr<const BiDictionary>>(&v)) {
    out += '{';
    bool first = true;
    for (const auto& [key, item] : **dictionary) {
      if (!first) {
        out += ',';
      }
      first = false;
      WriteText(out, key);
      out += ':';
      Write(out, item);
    }
    out += '}';
  } else {
    // Reached when none of the types above is held, as with an empty value.
    out += "null";
  }
}

}  // namespace

std::string EventJsonConverter::ConvertDataToJSon(const BiValue& fullEventData) {
  std::string out;
  Write(out, fullEventData);
  return out;
}

}  // namespace Orvalle::BiAnalytics
