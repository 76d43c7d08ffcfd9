// The Cyrillic-to-Latin table and its use.
#include "Crossword/Transliterator.h"

#include "lang/TextCase.h"
#include "lang/Utf.h"

// Swaps characters found in a fixed table for Latin text and passes the rest through. The text is
// handled as UTF-16, where each Cyrillic letter is one unit, and returned as UTF-8. The table is a
// local static, so it is built once, on the first call.
const std::map<char16_t, std::u16string>& Transliterator::CharMap() {
  static const std::map<char16_t, std::u16string> map = [] {
    // Upper-case letter and its Latin text; the lower-case letter takes the text in lower case.
    const std::pair<char16_t, std::u16string_view> rows[] = {
        {u'А', u"A"},  {u'Б', u"B"}, {u'В', u"V"}, {u'Г', u"G"},  {u'Д', u"D"},  {u'Е', u"E"},  {u'Ё', u"E"},
        {u'Ж', u"Zh"}, {u'З', u"Z"}, {u'И', u"I"}, {u'Й', u"I"},  {u'К', u"K"},  {u'Л', u"L"},  {u'М', u"M"},
        {u'Н', u"N"},  {u'О', u"O"}, {u'П', u"P"}, {u'Р', u"R"},  {u'С', u"S"},  {u'Т', u"T"},  {u'У', u"U"},
        {u'Ф', u"F"},  {u'Х', u"H"}, {u'Ц', u"C"}, {u'Ч', u"Ch"}, {u'Ш', u"Sh"}, {u'Щ', u"Sh"}, {u'Ъ', u""},
        {u'Ы', u"Y"},  {u'Ь', u""},  {u'Э', u"E"}, {u'Ю', u"U"},  {u'Я', u"Ya"}};
    std::map<char16_t, std::u16string> built;
    for (const auto& [upper, latin] : rows) {
      built[upper] = std::u16string(latin);
      // Ж gives Zh, so ж gives zh.
      built[lang::TextCase::ToLower(upper)] = lang::TextCase::ToLower(latin);
    }
    return built;
  }();
  return map;
}

std::string Transliterator::transliterate(std::string_view str) {
  const auto& map = CharMap();
  std::u16string result;
  for (char16_t c : lang::Utf::ToUtf16(str)) {
    // Tests for the entry, not its text: a sign mapped to empty text is dropped, not copied.
    if (auto found = map.find(c); found != map.end()) {
      result += found->second;
    } else {
      result.push_back(c);
    }
  }
  return lang::Utf::ToUtf8(result);
}
