// Tests of conversion between UTF-8 text and the UTF-16 text the game indexes and hashes.
#include "lang/Utf.h"

#include <gtest/gtest.h>

#include <string>

namespace lang {
namespace {

TEST(UtfTest, RoundTripsEveryEncodedLength) {
  std::string text = "A\xC3\xA9\xD0\x81\xE2\x82\xAC\xF0\x9F\x98\x80z";  // A é Ё € 😀 z
  std::u16string utf16 = Utf::ToUtf16(text);
  EXPECT_EQ(utf16, u"AéЁ€\U0001F600z");
  EXPECT_EQ(utf16.size(), 7u);
  EXPECT_EQ(Utf::ToUtf8(utf16), text);
}

TEST(UtfTest, IllFormedBytesBecomeOneReplacementPerMaximalSubpart) {
  struct Case {
    std::string bytes;
    std::u16string expected;
  };
  const Case cases[] = {
      {"a\x80z", u"a\uFFFDz"},                            // stray continuation
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong lead never starts a sequence
      {"\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD"},            // overlong three-byte form
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {"\xE2\x82z", u"\uFFFDz"},                          // truncated, then a valid byte
      {"\xF0\x9F\x98", u"\uFFFD"},                        // truncated at the end
      {"\xFF\xFE", u"\uFFFD\uFFFD"},                      // bytes that never occur
  };
  for (const Case& c : cases)
    EXPECT_EQ(Utf::ToUtf16(c.bytes), c.expected);
}

TEST(UtfTest, UnpairedSurrogatesBecomeReplacements) {
  std::u16string lone = u"a";
  lone.push_back(char16_t{0xD83D});
  lone.push_back(u'b');
  lone.push_back(char16_t{0xDE00});
  EXPECT_EQ(Utf::ToUtf8(lone),
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD");
}

}  // namespace
}  // namespace lang
