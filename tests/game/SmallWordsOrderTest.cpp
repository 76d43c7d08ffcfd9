// The small words list's seeded display order, its automatic-hint arithmetic and its hint targets.
#include "game/SmallWordsOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "lang/Random.h"
#include "lang/StringHash.h"
#include "lang/Utf.h"

namespace {

// The steps as written for the list, without the short-first swap: the seed from the sorted texts joined
// with ",", one draw per word in level order, ascending by draw with ties in level order.
std::vector<std::string> Shuffled(const std::vector<std::string>& level, const std::string& sortedJoined) {
  // The seed depends only on the set of words, so two level orders of the same words get the same
  // sequence of draws, handed to different words.
  lang::Random random(lang::StringHash::Of(std::string_view(sortedJoined)));
  std::vector<std::pair<int32_t, std::string>> keyed;
  for (const std::string& word : level) {
    keyed.emplace_back(random.Next(), word);
  }
  // Compares the draws alone and sorts stably. Comparing whole pairs would settle equal draws by
  // the text instead of by level order.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> order;
  for (auto& [key, word] : keyed) {
    order.push_back(word);
  }
  return order;
}

TEST(SmallWordsOrderTest, TheSeedIsTheHashOfTheSortedTextsWhateverTheirOrder) {
  // "pop" sorts before "pops", as a prefix comes first; both input orders below must reduce to
  // this one string.
  const std::int32_t seed = lang::StringHash::Of(std::string_view("cat,dog,pop,pops,sun"));
  EXPECT_EQ(SmallWordsOrder::Seed({"pops", "cat", "sun", "pop", "dog"}), seed);
  EXPECT_EQ(SmallWordsOrder::Seed({"sun", "dog", "pop", "cat", "pops"}), seed);
  // Cyrillic sorts by UTF-16 units.
  EXPECT_EQ(SmallWordsOrder::Seed({"лиса", "кот", "собака"}),
            lang::StringHash::Of(std::string_view("кот,лиса,собака")));
}

TEST(SmallWordsOrderTest, TheDisplayOrderFollowsTheStepsForEveryLevelOrder) {
  std::vector<std::string> level{"собака", "лиса", "книга", "море", "кот", "дом"};
  // next_permutation stops after the last arrangement in sorted order, so starting from the sorted
  // one is what makes the loop visit all 720 orders of the six words.
  std::sort(level.begin(), level.end());
  std::set<std::vector<std::string>> orders;
  do {
    // The joined text is written out sorted and stays the same for all the permutations; only the
    // assignment of draws to words changes.
    std::vector<std::string> expected = Shuffled(level, "дом,книга,кот,лиса,море,собака");
    // Length is counted in UTF-16 units. "кот" has 3 of them but 6 bytes in UTF-8, so size() on
    // the string itself would never find a short Cyrillic word. A longer word is sure to be found
    // below, as four of the six have more than three letters.
    if (lang::Utf::ToUtf16(expected.front()).size() <= 3) {
      auto longer = std::find_if(expected.begin(), expected.end(),
                                 [](const std::string& w) { return lang::Utf::ToUtf16(w).size() > 3; });
      std::iter_swap(expected.begin(), longer);
    }
    const std::vector<std::string> order = SmallWordsOrder::DisplayOrder(level);
    ASSERT_EQ(order, expected);
    // A second call must agree with the first, so no random state may carry over between calls.
    ASSERT_EQ(SmallWordsOrder::DisplayOrder(level), order);
    ASSERT_GT(lang::Utf::ToUtf16(order.front()).size(), 3U);
    orders.insert(order);
  } while (std::next_permutation(level.begin(), level.end()));
  // The draws follow the level order, so the same words in another level order can be listed otherwise:
  // the order is fixed per level record, not per set of words.
  EXPECT_GT(orders.size(), 1U);
}

TEST(SmallWordsOrderTest, AShortFirstWordSwapsWithTheFirstLongerOneAndAllShortKeepTheShuffle) {
  bool swapped = false;
  // "pops" is the only word above three letters, so whenever the shuffle starts with another word,
  // the swap can only be with it.
  std::vector<std::string> level{"cat", "dog", "sun", "pops", "ant"};
  std::sort(level.begin(), level.end());
  do {
    const std::vector<std::string> plain = Shuffled(level, "ant,cat,dog,pops,sun");
    const std::vector<std::string> order = SmallWordsOrder::DisplayOrder(level);
    // Orders whose shuffle already starts with "pops" prove nothing about the swap and are passed
    // over; the loop ends at the first one that needs it.
    if (plain.front() != "pops") {
      swapped = true;
      std::vector<std::string> expected = plain;
      std::iter_swap(expected.begin(), std::find(expected.begin(), expected.end(), "pops"));
      ASSERT_EQ(order, expected);
    }
  } while (std::next_permutation(level.begin(), level.end()) && !swapped);
  // Without this the loop could run out without having compared anything.
  EXPECT_TRUE(swapped);
  // With no longer word to swap in, the shuffle must come through unchanged.
  const std::vector<std::string> allShort{"cat", "dog", "sun"};
  EXPECT_EQ(SmallWordsOrder::DisplayOrder(allShort), Shuffled(allShort, "cat,dog,sun"));
}

// Equal minimum and maximum make the result independent of how far the level has advanced, so a
// case can test the rounding or a limit alone. The values are percentages: 50 means a share of
// 0.5.
AutoHintSettings Flat(float words, float from, float to) {
  AutoHintSettings s = AutoHintSettings::Shipped();
  s.minWords = s.maxWords = words;
  s.minFrom = s.maxFrom = from;
  s.minTo = s.maxTo = to;
  return s;
}

std::vector<std::string> Masks(const std::vector<MaskableWord>& masks) {
  std::vector<std::string> out;
  for (const MaskableWord& m : masks) {
    out.push_back(m.mask);
  }
  return out;
}

TEST(SmallWordsOrderTest, AutomaticHintsByTheTable) {
  // Lengths 6, 4, 5, 4 and 3, in display order; the masks are given to the words from the front of
  // this list.
  const std::vector<std::string> five{"собака", "лиса", "книга", "море", "кот"};
  struct Case {
    const char* what;
    AutoHintSettings settings;
    float level;
    std::vector<std::string> masks;
  };
  AutoHintSettings off = AutoHintSettings::Shipped();
  off.enabled = false;
  // Narrows the levels that get hints without moving the interpolation, which still runs from
  // level 4 to level 60. The start is inside the window and the end is outside.
  AutoHintSettings window = AutoHintSettings::Shipped();
  window.levelStart = 10;
  window.levelEnd = 20;
  // The number of words is a share of the list, and the letter share then steps evenly from "from"
  // at the first hinted word to "to" at the last. The flat cases show the limits: 5 % of 5 words
  // is 0.25, which rounds to 0 and is raised to 1; 1 % of 6 letters is 0.06 and also becomes 1;
  // 300 % would be 15 words and is held to 5.
  const std::vector<Case> cases{
      // h = 0 at level 4: 51 % of 5 words is 2.55 -> 3; shares 0.58, 0.435, 0.29 of 6, 4 and 5 letters
      // give 3.48 -> 3, 1.74 -> 2 and 1.45 -> 1.
      {"shipped at the first level", AutoHintSettings::Shipped(), 4, {"соб___", "ли__", "к____"}},
      // h = 1 from level 60: 16 % of 5 is 0.8 -> 1 word with the "from" share 0.29 of 6 letters -> 2.
      {"shipped from the last level on", AutoHintSettings::Shipped(), 80, {"со____"}},
      // Half-way: W = 0.335 -> 1.675 -> 2 words; F = 0.435, T = 0.235.
      {"shipped half-way", AutoHintSettings::Shipped(), 32, {"соб___", "л___"}},
      {"2.5 words round to the even 2", Flat(50, 50, 50), 4, {"соб___", "ли__"}},
      {"below half a word still hints one", Flat(5, 50, 50), 4, {"соб___"}},
      {"at least one letter", Flat(20, 1, 1), 4, {"с_____"}},
      {"shares beyond 1 are held to the list and the word",
       Flat(300, 150, 150),
       4,
       {"собака", "лиса", "книга", "море", "кот"}},
      // h = 6 / 56: W = 0.4725 -> 2 words; F = 0.5489 of 6 -> 3, T = 0.2782 of 4 -> 1.
      {"the start level hints", window, 10, {"соб___", "л___"}},
      {"the end level does not", window, 20, {}},
      {"switched off", off, 4, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Masks(SmallWordsOrder::AutoHintMasks(five, c.settings, c.level)), c.masks) << c.what;
  }
}

TEST(SmallWordsOrderTest, RemoteValuesBeforeAFetchTurnAutomaticHintsOff) {
  // Default-constructed settings, unlike Shipped(), must give no masks at all, even though an
  // enabled table hints at least one word.
  EXPECT_TRUE(SmallWordsOrder::AutoHintMasks({"кот"}, AutoHintSettings{}, 1).empty());
}

SmallWordState Entry(std::string text, std::string mask, bool unraveled = false) {
  // The text is needed twice, in the state and in its mask, so it is copied; only the mask is
  // moved.
  return {text, MaskableWord(text, std::move(mask)), unraveled};
}

TEST(SmallWordsOrderTest, TheWordHintPrefersABlankWordThenAPartlyShownOneThenNothing) {
  // Two words are blank, but "МОРЕ" is already unravelled, which leaves index 1. The partly shown
  // words 0 and 2 must not win while a blank one exists.
  const std::vector<SmallWordState> mixed{Entry("КОТ", "К__"), Entry("ЛИСА", "____"), Entry("ДОМ", "Д__"),
                                          Entry("МОРЕ", "____", true)};
  EXPECT_EQ(SmallWordsOrder::WholeWordHintTarget(mixed), 1U);
  // No blank word is left and "ЛИСА" is fully shown, so 0 and 2 are both valid targets. The test
  // fixes no choice between them, only that it is not 1 and that a repeated call gives the same
  // one.
  const std::vector<SmallWordState> partly{Entry("КОТ", "К__"), Entry("ЛИСА", "ЛИСА"), Entry("ДОМ", "Д__")};
  const std::optional<std::size_t> target = SmallWordsOrder::WholeWordHintTarget(partly);
  ASSERT_TRUE(target.has_value());
  EXPECT_NE(*target, 1U);
  EXPECT_EQ(SmallWordsOrder::WholeWordHintTarget(partly), target);
  const std::vector<SmallWordState> shown{Entry("КОТ", "КОТ"), Entry("ЛИСА", "ЛИСА", true)};
  EXPECT_EQ(SmallWordsOrder::WholeWordHintTarget(shown), std::nullopt);
}

TEST(SmallWordsOrderTest, TheLetterHintTakesAWordWithAHiddenLetterBeforeAFullyShownOne) {
  const std::vector<SmallWordState> one{Entry("КОТ", "КОТ"), Entry("ЛИСА", "Л___"), Entry("ДОМ", "ДОМ")};
  EXPECT_EQ(SmallWordsOrder::LetterHintTarget(one), 1U);
  // Nothing is hidden any more, but "КОТ" is not unravelled yet and is still a target. Being
  // unravelled rules a word out altogether, as the blank "КОТ" below shows.
  const std::vector<SmallWordState> shown{Entry("КОТ", "КОТ"), Entry("ЛИСА", "ЛИСА", true)};
  EXPECT_EQ(SmallWordsOrder::LetterHintTarget(shown), 0U);
  EXPECT_EQ(SmallWordsOrder::LetterHintTarget({Entry("КОТ", "___", true)}), std::nullopt);
}

}  // namespace
