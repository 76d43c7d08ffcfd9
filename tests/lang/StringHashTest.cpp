// Tests of the platform's text hash over UTF-16 code units, which seeds are derived from.
#include "lang/StringHash.h"

#include <gtest/gtest.h>

#include <string>

namespace lang {
namespace {

TEST(StringHashTest, MatchesThePlatformOnKnownTexts) {
  EXPECT_EQ(StringHash::Of(u""), 371857150);
  EXPECT_EQ(StringHash::Of(u"abc"), 1099313834);
  EXPECT_EQ(StringHash::Of("abc"), 1099313834);
}

TEST(StringHashTest, StopsAtTheFirstZeroUnit) {
  std::u16string withZero = u"ab";
  withZero.push_back(u'\0');
  withZero += u"zzz";
  EXPECT_EQ(StringHash::Of(withZero), StringHash::Of(u"ab"));
}

TEST(StringHashTest, HashesUtf8ThroughItsUtf16Units) {
  EXPECT_EQ(StringHash::Of("ёж"), StringHash::Of(u"ёж"));
  EXPECT_EQ(StringHash::Of("a\xF0\x9F\x98\x80"), StringHash::Of(u"a\U0001F600"));
  EXPECT_NE(StringHash::Of(u"ab"), StringHash::Of(u"ba"));
}

TEST(StringHashTest, AnIntegerHashesToItself) {
  EXPECT_EQ(StringHash::Of(-7), -7);
  EXPECT_EQ(StringHash::Of(123456), 123456);
}

}  // namespace
}  // namespace lang
