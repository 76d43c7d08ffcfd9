// The word files' scramble and the small helpers of Words::Utils.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FileParser/WordsScramble.h"
#include "FileParser/WordsUtils.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scenario.h"
#include "lang/Utf.h"

namespace {

// Pins down the byte scramble, the UTF-8 check behind it and a set of independent helpers.
// Scrambled bytes are compared with worked values, then taken back through unscrambling, where
// ill-formed text comes out with replacement characters. For large or broken text the expected
// result comes from a round trip through UTF-16, which serves as the reference decoder. The
// remaining tests cover scaling, score lists, letter case, random strings and switching objects,
// each on its own.
TEST(WordsUtilsTest, ScrambleShiftsEachByteByItsPositionAndTheKey) {
  // "кот\n" is D0 BA D0 BE D1 82 0A; byte i is stored as byte + i + 0x4B.
  ASSERT_EQ(Words::kScrambleKey, 0x4B);
  // Sums wrap at 256: D0 + 0 + 4B is 11B and is stored as 1B, BA + 1 + 4B is 106 and is stored as
  // 06, while 82 + 5 + 4B gives D2 without wrapping.
  const std::vector<std::uint8_t> expected = {0x1B, 0x06, 0x1D, 0x0C, 0x20, 0xD2, 0x5B};
  EXPECT_EQ(Words::Utils::Zip("кот\n"), expected);
  std::vector<std::uint8_t> stored = expected;
  EXPECT_EQ(Words::Utils::Unzip(stored), "кот\n");
}

TEST(WordsUtilsTest, ScrambleRoundTripsPastAWholeCycleOfPositions) {
  std::string text;
  // Each of the 700 units takes two bytes, so the 1400 bytes pass the 256 positions after which
  // the shift repeats more than five times.
  for (int i = 0; i < 700; ++i) {
    text += i % 3 == 0 ? "ё" : i % 3 == 1 ? "z\t" : "\r\n";
  }
  std::vector<std::uint8_t> bytes = Words::Utils::Zip(text);
  EXPECT_NE(std::string(bytes.begin(), bytes.end()), text);
  EXPECT_EQ(Words::Utils::Unzip(bytes), text);
}

TEST(WordsUtilsTest, IllFormedTextDecodesWithReplacementCharacters) {
  // The lone D0 becomes one replacement character and the "z" after it is kept, so a broken lead
  // byte does not swallow its neighbour.
  std::vector<std::uint8_t> bytes = Words::Utils::Zip(std::string("a\xD0z\xFF", 4));
  EXPECT_EQ(Words::Utils::Unzip(bytes), "a\xEF\xBF\xBDz\xEF\xBF\xBD");
}

// Files of several megabytes are unscrambled and checked in parts; characters of every width cross each
// possible cut, and a stray byte late in the text still turns the whole into replacement decoding.
TEST(WordsUtilsTest, LargeFilesUnzipAsSmallOnesDo) {
  std::string text;
  // One round of the four units takes 2 + 3 + 4 + 2 = 11 bytes. Being odd, that keeps cuts at even
  // distances from meeting the same place of a character each time.
  for (int i = 0; text.size() < (std::size_t{6} << 20); ++i) {
    text += i % 4 == 0 ? "ё" : i % 4 == 1 ? "€" : i % 4 == 2 ? "\xF0\x9F\x98\x80" : "z\n";
  }
  std::vector<std::uint8_t> bytes = Words::Utils::Zip(text);
  EXPECT_TRUE(Words::Utils::Unzip(bytes) == text);

  std::string broken = text;
  broken[broken.size() - 1000] = '\xFF';
  const std::string replaced = lang::Utf::ToUtf8(lang::Utf::ToUtf16(broken));
  // Guards the comparisons below: if decoding left the broken text as it was, they would prove
  // nothing about replacement.
  ASSERT_NE(replaced, broken);
  const std::vector<std::uint8_t> brokenBytes = Words::Utils::Zip(broken);
  std::vector<std::uint8_t> copy = brokenBytes;
  EXPECT_TRUE(Words::Utils::Unzip(copy) == replaced);
  // The in-place form must cope with a result longer than its input, since a replacement character
  // takes three bytes where the stray one took one.
  std::string inPlace(brokenBytes.begin(), brokenBytes.end());
  Words::Utils::UnzipInPlace(inPlace);
  EXPECT_TRUE(inPlace == replaced);
}

// Text of one- and two-byte sequences is checked eight bytes at a time, anything else a sequence at a time:
// each good and bad sequence stands at every place of a block, after runs of both kinds.
TEST(WordsUtilsTest, TheWellFormedCheckAgreesWithTheDecoderWhereverASequenceMeetsABlockEdge) {
  // These include the edges of the valid ranges: the first and last two-byte characters, the last
  // one before the surrogates, and U+10FFFF.
  const std::vector<std::string> good = {
      "a", "\t", "ё", "\xC2\x80", "\xDF\xBF", "€", "\xED\x9F\xBF", "\xF0\x9F\x98\x80", "\xF4\x8F\xBF\xBF"};
  // The kinds of error are stray continuation bytes, overlong forms, sequences cut short, a
  // surrogate, a value above U+10FFFF, and bytes that cannot occur in UTF-8.
  const std::vector<std::string> bad = {"\x80",         "\xBF",     "\xC0\xAF",         "\xC1\xBF",
                                        "\xD0",         "\xD0z",    "\xD0\xD0\xB0",     "\xE0\x80\x80",
                                        "\xED\xA0\x80", "\xE2\x82", "\xF0\x8F\xBF\xBF", "\xF4\x90\x80\x80",
                                        "\xF5",         "\xFF"};
  for (const std::string& run : {std::string("кот"), std::string("ab"), std::string("€ё")}) {
    for (std::size_t lead = 0; lead < 17; ++lead) {
      std::string before;
      // The prefix grows by whole runs so that it stays well-formed, and may pass the wanted
      // length: a lead of 7 with "кот" gives 12 bytes.
      while (before.size() < lead) {
        before += run;
      }
      for (const std::vector<std::string>* kind : {&good, &bad}) {
        for (const std::string& sequence : *kind) {
          // With nothing after it, a sequence cut short meets the end of the text; the other two
          // follow it with two-byte letters or plain ASCII.
          for (const std::string& after : {std::string(), std::string("ёжик"), std::string("zzzzzzzzz")}) {
            const std::string text = before + sequence + after;
            const bool decodesAsItIs = lang::Utf::ToUtf8(lang::Utf::ToUtf16(text)) == text;
            ASSERT_EQ(Words::Utils::IsWellFormedUtf8(text), decodesAsItIs) << testing::PrintToString(text);
            // Checks the tables themselves against the decoder, so a sequence in the wrong list
            // fails here.
            ASSERT_EQ(decodesAsItIs, kind == &good) << testing::PrintToString(text);
          }
        }
      }
    }
  }
}

TEST(WordsUtilsTest, CalculateFactorScalesAndScatters) {
  struct Case {
    float percent;
    int valueMin, valueMax, scatterMin, scatterMax, pattern;
    int expected;
  };
  // Half of the way from 10 to 20 gives 15, to which the pattern adds nothing, all or part of the
  // scatter. A percent of 2.0 counts as 1 and ends at 20.
  for (const Case& c : {
           Case{0.5f, 10, 20, 0, 4, 0, 15},  // no scatter
           Case{0.5f, 10, 20, 0, 4, 2, 17},  // full scatter 2
           Case{0.5f, 10, 20, 0, 4, 1, 16},  // 15 + 0.7
           Case{2.0f, 10, 20, 0, 0, 0, 20},  // capped at 1
           Case{0.25f, 0, 10, 0, 0, 0, 2},   // 2.5 rounds to even
           Case{0.75f, 0, 10, 0, 0, 0, 8},   // 7.5 rounds to even
       }) {
    EXPECT_EQ(Words::Utils::calculateFactor(c.percent, c.valueMin, c.valueMax, c.scatterMin, c.scatterMax,
                                            c.pattern),
              c.expected)
        << c.percent << " pattern " << c.pattern;
  }
}

TEST(WordsUtilsTest, FloatListsTravelAsBarSeparatedText) {
  // Empty fields are skipped and the closing bar adds none, but "x" still takes a place as 0, so
  // later values keep their order.
  EXPECT_EQ(Words::Utils::FloatArrayFromCustomString("1.5||-2|x|0.1|"),
            (std::vector<float>{1.5f, -2.0f, 0.0f, 0.1f}));
  EXPECT_TRUE(Words::Utils::FloatArrayFromCustomString("").empty());
  const std::vector<float> values = {0.1f, 3.0f, -0.25f};
  EXPECT_EQ(Words::Utils::FloatArrayToCustomString(values), "0.1|3|-0.25|");
  EXPECT_EQ(Words::Utils::FloatArrayFromCustomString(Words::Utils::FloatArrayToCustomString(values)), values);
}

TEST(WordsUtilsTest, MergeScoresTakesTheLeadingEntriesFromTheOldScoresAsFarAsTheyReach) {
  const std::vector<float> oldScores = {1, 2, 3};
  const std::vector<float> newScores = {9, 9, 9, 9};
  EXPECT_EQ(Words::Utils::MergeScores(oldScores, newScores, 2), (std::vector<float>{1, 2, 9, 9}));
  // A count beyond the old scores stops at their end: three are taken and the fourth stays new.
  // The result has the length of the new scores.
  EXPECT_EQ(Words::Utils::MergeScores(oldScores, newScores, 10), (std::vector<float>{1, 2, 3, 9}));
  EXPECT_EQ(Words::Utils::MergeScores(oldScores, newScores, 0), newScores);
}

TEST(WordsUtilsTest, ToLowerChangesTheTextsInPlace) {
  std::vector<std::string> words = {"КоТ", "ABC", "ß"};
  std::vector<std::string>& lowered = Words::Utils::ToLower(words);
  EXPECT_EQ(&lowered, &words);
  EXPECT_EQ(words, (std::vector<std::string>{"кот", "abc", "ß"}));
}

TEST(WordsUtilsTest, RandomStringDrawsFromTheCharacterSetWithTheSharedGenerator) {
  engine::Random::InitState(7);
  const std::string first = Words::Utils::RandomString(200);
  // Seeding again before the second call makes both start from the same state, so the equal
  // strings show that the shared generator is the only source.
  engine::Random::InitState(7);
  EXPECT_EQ(Words::Utils::RandomString(200), first);
  ASSERT_EQ(first.size(), 200u);
  EXPECT_EQ(first.find_first_not_of(Words::Utils::CharsSet), std::string::npos);
  EXPECT_EQ(first.find_first_of("Il"), std::string::npos);
  EXPECT_TRUE(Words::Utils::RandomString(0).empty());
}

// An empty component, needed only so that SetActive can be given components instead of objects.
class Marker : public engine::Component {};

TEST(WordsUtilsTest, SetActiveSwitchesObjectsAndTheObjectsOfComponents) {
  engine::Scenario run;
  engine::GameObject& a = engine::GameObject::Create("A");
  engine::GameObject& b = engine::GameObject::Create("B");
  const std::vector<engine::GameObject*> objects = {&a, &b};
  Words::Utils::SetActive(objects, false);
  EXPECT_FALSE(a.ActiveSelf());
  EXPECT_FALSE(b.ActiveSelf());

  const std::vector<engine::Component*> components = {&a.AddComponent<Marker>(), &b.AddComponent<Marker>()};
  // Both objects are still off from the step above, so this shows that a component switches on the
  // object it belongs to.
  Words::Utils::SetActive(components, true);
  EXPECT_TRUE(a.ActiveSelf());
  EXPECT_TRUE(b.ActiveSelf());
}

}  // namespace
