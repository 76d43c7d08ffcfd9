// The hexadecimal forms, each short digit doubled, and the named colours.
#include "engine/ColorUtility.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Color32.h"

namespace engine {
namespace {

// Colour text is turned into 8-bit channels first and into floats last, by one of two paths: a
// leading '#' sends the rest to the hexadecimal reader, while other text is lowercased and looked
// up in the table. Both paths fill one optional, and the caller's colour is written only if that
// holds a value.
struct NamedColor {
  std::string_view name;
  Color32 color;
};

// Names must be lowercase here, since the text is lowercased before an exact comparison; an entry
// with a capital would never match.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"red", {255, 0, 0, 255}},       {"cyan", {0, 255, 255, 255}},        {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},  {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},  {"lime", {0, 255, 0, 255}},          {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}}, {"silver", {192, 192, 192, 255}},    {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}},  {"black", {0, 0, 0, 255}},           {"orange", {255, 165, 0, 255}},
    {"brown", {165, 42, 42, 255}},   {"maroon", {128, 0, 0, 255}},        {"green", {0, 128, 0, 255}},
    {"olive", {128, 128, 0, 255}},   {"navy", {0, 0, 128, 255}},          {"teal", {0, 128, 128, 255}},
    {"aqua", {0, 255, 255, 255}},    {"magenta", {255, 0, 255, 255}},
}};

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return std::nullopt;
}

// "F80" takes each digit as both halves of a byte: 15 * 16 + 15 = 255, 8 * 16 + 8 = 136, then 0.
// Any other length or a non-hexadecimal digit gives no colour.
std::optional<Color32> ReadHex(std::string_view digits) {
  std::size_t size = digits.size();
  if (size != 3 && size != 4 && size != 6 && size != 8) {
    return std::nullopt;
  }
  bool shortForm = size <= 4;
  // Alpha starts opaque because the 3- and 6-digit forms fill only the first three channels.
  std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
  std::size_t count = shortForm ? size : size / 2;
  for (std::size_t i = 0; i < count; ++i) {
    auto high = HexDigit(digits[shortForm ? i : 2 * i]);
    auto low = HexDigit(digits[shortForm ? i : 2 * i + 1]);
    if (!high || !low) {
      return std::nullopt;
    }
    channels[i] = static_cast<std::uint8_t>(*high * 16 + *low);
  }
  return Color32{channels[0], channels[1], channels[2], channels[3]};
}

// Changes ASCII letters only, so the result does not depend on the locale.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return lower;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
  std::optional<Color32> read;
  if (!text.empty() && text.front() == '#') {
    read = ReadHex(text.substr(1));
  } else {
    std::string name = Lower(text);
    for (const NamedColor& named : kNamedColors) {
      if (named.name == name) {
        read = named.color;
      }
    }
  }
  if (!read) {
    return false;
  }
  color = read->ToColor();
  return true;
}

}  // namespace engine
