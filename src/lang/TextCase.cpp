// Lookups in the generated Unicode tables, with ASCII answered before any search.
#include "lang/TextCase.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "lang/Utf.h"

namespace lang {
namespace {

// One UTF-16 unit maps to exactly one other, so a mapping that would need several units cannot be
// expressed and the text keeps its length in units.
struct CasePair {
  uint16_t from;
  uint16_t to;
};

#include "lang/CaseTables.inc"

template <size_t N>
char16_t Lookup(const CasePair (&table)[N], char16_t unit) {
  // The binary search needs the table in ascending order of `from`. It yields the first entry not
  // below the unit, which may belong to another unit, hence the equality test; a unit without an
  // entry is returned unchanged.
  const CasePair* found =
      std::lower_bound(std::begin(table), std::end(table), unit,
                       [](const CasePair& pair, char16_t key) { return pair.from < key; });
  if (found != std::end(table) && found->from == unit)
    return found->to;
  return unit;
}

template <typename Map>
std::u16string MapEach(std::u16string_view text, Map map) {
  std::u16string out(text);
  for (char16_t& unit : out)
    unit = map(unit);
  return out;
}

}  // namespace

char16_t TextCase::ToUpper(char16_t unit) {
  if (unit < 0x80)
    return unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - 32) : unit;
  return Lookup(kToUpper, unit);
}

char16_t TextCase::ToLower(char16_t unit) {
  if (unit < 0x80)
    return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + 32) : unit;
  return Lookup(kToLower, unit);
}

std::u16string TextCase::ToUpper(std::u16string_view text) {
  return MapEach(text, [](char16_t unit) { return ToUpper(unit); });
}

std::u16string TextCase::ToLower(std::u16string_view text) {
  return MapEach(text, [](char16_t unit) { return ToLower(unit); });
}

std::string TextCase::ToUpper(std::string_view utf8) {
  // The mapping works on UTF-16 units, so the text is converted there and back. A character stored
  // as a surrogate pair has its two halves looked up separately.
  return Utf::ToUtf8(ToUpper(Utf::ToUtf16(utf8)));
}

std::string TextCase::ToLower(std::string_view utf8) {
  return Utf::ToUtf8(ToLower(Utf::ToUtf16(utf8)));
}

}  // namespace lang
