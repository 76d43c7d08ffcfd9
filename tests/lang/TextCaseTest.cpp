// Tests of invariant simple case mapping: one UTF-16 code unit to one, so lengths and indices never change.
#include "lang/TextCase.h"

#include <gtest/gtest.h>

namespace lang {
namespace {

// The mapping does not always round-trip: both σ and the final ς go up to Σ, but Σ comes down to
// σ.
TEST(TextCaseTest, MapsLettersOfTheGameLanguages) {
  EXPECT_EQ(TextCase::ToUpper(u"hello, мир! ёжик"), u"HELLO, МИР! ЁЖИК");
  EXPECT_EQ(TextCase::ToLower(u"ЁЛКА ÄÖÜ ÇÃÕ ÉÀ"), u"ёлка äöü çãõ éà");
  EXPECT_EQ(TextCase::ToUpper(u"αβγ ωάέ ς"), u"ΑΒΓ ΩΆΈ Σ");
  EXPECT_EQ(TextCase::ToLower(u"ΑΒΓ Σ"), u"αβγ σ");
  EXPECT_EQ(TextCase::ToUpper(u"łőž ǆ ẁ ṫ ÿ"), u"ŁŐŽ Ǆ Ẁ Ṫ Ÿ");
  EXPECT_EQ(TextCase::ToLower(u"ŁŐŽ Ǆ Ẁ Ṫ Ÿ"), u"łőž ǆ ẁ ṫ ÿ");
  EXPECT_EQ(TextCase::ToUpper(u"ґєії ў"), u"ҐЄІЇ Ў");
}

// The full uppercase of ß is two letters, which would change the length, so it stays as it is
// inside "STRAßE". The emoji is a surrogate pair, and neither half may be altered.
TEST(TextCaseTest, KeepsUnitsWithoutASingleUnitMapping) {
  EXPECT_EQ(TextCase::ToUpper(u'ß'), u'ß');
  EXPECT_EQ(TextCase::ToUpper(u"straße"), u"STRAßE");
  EXPECT_EQ(TextCase::ToUpper(u'ı'), u'ı');
  EXPECT_EQ(TextCase::ToLower(u'İ'), u'İ');
  EXPECT_EQ(TextCase::ToUpper(u"1-2_?"), u"1-2_?");
  EXPECT_EQ(TextCase::ToUpper(u"\U0001F600"), u"\U0001F600");
}

TEST(TextCaseTest, Utf8TextsMapThroughUtf16) {
  EXPECT_EQ(TextCase::ToUpper("ёлка"), "ЁЛКА");
  EXPECT_EQ(TextCase::ToLower("Ёлка"), "ёлка");
  // The byte FF is not valid UTF-8, so the way through UTF-16 turns it into U+FFFD, written back
  // as EF BF BD.
  EXPECT_EQ(TextCase::ToLower("A\xFF"), "a\xEF\xBF\xBD");
}

}  // namespace
}  // namespace lang
