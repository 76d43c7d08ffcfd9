// The crossword records: cell, word and layout hashes (the shape hashes the shape lists hold), and the level
// record's counts.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Crossword/CrossWordWord.h"
#include "Crossword/CrosswordData.h"
#include "Crossword/CrosswordLevelData.h"
#include "Crossword/LetterOnBoard.h"

namespace {

// Pins the hash values of cells, words and layouts to fixed numbers, along with the counts a level
// record derives from its words. The hashes build on each other: cells feed the word hash and
// words feed the layout hash, so a change in the cell formula shifts all of them. Cell() makes the
// plain case: clear, not crossing, not hinted.
std::shared_ptr<LetterOnBoard> Cell(char16_t letter, int x, int y) {
  return std::make_shared<LetterOnBoard>(letter, false, CellPosition{x, y}, true, false);
}

TEST(CrosswordRecordsTest, CellHashesFollowFlagsAndPositionButNotTheLetter) {
  EXPECT_EQ(Cell(u'a', 0, 0)->GetHashCode(), -20759138);
  EXPECT_EQ(Cell(u'a', 1, 0)->GetHashCode(), -20759137);
  EXPECT_EQ(Cell(u'a', 0, 1)->GetHashCode(), -20759134);
  EXPECT_EQ(Cell(u'z', 0, 1)->GetHashCode(), Cell(u'a', 0, 1)->GetHashCode());
  LetterOnBoard hinted(u'a', true, {0, 0}, false, true);
  // The flags enter as crossing, clear, hinted, each step multiplying by 397. A plain cell at the
  // origin gives 397 * 397 - 20916747 = -20759138; one step in x adds 1 and one in y adds 4.
  EXPECT_EQ(hinted.GetHashCode(), static_cast<int32_t>(((1u * 397u + 0u) * 397u + 1u) * 397u - 20916747u));
  const auto clone = LetterOnBoard::Clone(hinted);
  EXPECT_NE(clone.get(), &hinted);
  EXPECT_TRUE(clone->isCross && clone->isClear && !clone->isHinted);
  EXPECT_EQ(clone->letter, u'a');
}

TEST(CrosswordRecordsTest, WordAndLayoutHashesAreTheShapeHashes) {
  auto word = std::make_shared<CrossWordWord>(CellPosition{0, 0}, WordDirection::HORIZONTAL,
                                              std::vector{Cell(u'a', 0, 0), Cell(u'b', 1, 0)});
  // The cell hashes sum to -41518275; times 37, times 397, plus 5831534, times 397 again, this
  // wraps in 32 bits to the expected number.
  EXPECT_EQ(word->GetHashCode(), -1274203761);
  EXPECT_EQ(word->word(), "ab");
  EXPECT_EQ(CrosswordData({word}, std::nullopt).GetHashCode(), 99101099);

  // The first position does not count, the direction and the cells' own positions do.
  CrossWordWord moved(CellPosition{5, 5}, WordDirection::HORIZONTAL, word->letters);
  EXPECT_EQ(moved.GetHashCode(), word->GetHashCode());
  CrossWordWord turned(CellPosition{0, 0}, WordDirection::VERTICAL, word->letters);
  EXPECT_NE(turned.GetHashCode(), word->GetHashCode());
}

TEST(CrosswordRecordsTest, RepeatsAreCountedByIdentitySoEqualDistinctCellsCountApart) {
  const auto shared = Cell(u'a', 0, 0);
  const CrossWordWord distinct({0, 0}, WordDirection::HORIZONTAL,
                               {Cell(u'a', 0, 0), Cell(u'a', 0, 0), Cell(u'a', 0, 0)});
  const CrossWordWord repeated({0, 0}, WordDirection::HORIZONTAL, {shared, shared, shared});
  const auto h = static_cast<uint32_t>(shared->GetHashCode());
  const auto word = [](uint32_t cells) {
    return static_cast<int32_t>((397u * cells + 5831533u + 1u) * 397u);
  };
  EXPECT_EQ(distinct.GetHashCode(), word(37u * (h + h + h)));
  // The third occurrence of one object is rotated one bit, its right shift arithmetic.
  const int32_t signedHash = shared->GetHashCode();
  // The hash is negative, so the arithmetic shift gives all ones and the third term becomes
  // 0xFFFFFFFF. A logical shift would give another value.
  const auto rotated = static_cast<uint32_t>((signedHash << 1) | (signedHash >> 31));
  EXPECT_EQ(repeated.GetHashCode(), word(37u * (h + h + rotated)));
}

TEST(CrosswordRecordsTest, LevelRecordCountsItsWordsForTheCollectorAndItsCompletedWords) {
  LevelWordCells cells{{"horse", {Cell(u'h', 0, 0)}}, {"cat", {Cell(u'c', 0, 1)}}};
  CrosswordLevelData level({"cat", "dog"}, cells, "tac", PlayedLevelAnalyst());
  EXPECT_EQ(level.CompletedWordsCount(), 1);
  EXPECT_EQ(level.Analytic().GetGameData().wordCount, 2);
  // Averages the level words, (5 + 3) / 2 = 4; the used words would give 3.
  EXPECT_FLOAT_EQ(level.Analytic().GetGameData().avgWordLength, 4.0f);

  CrosswordLevelData empty({}, {}, "", PlayedLevelAnalyst());
  EXPECT_EQ(empty.CompletedWordsCount(), 0);
  EXPECT_EQ(empty.Analytic().GetGameData().wordCount, 0);
  // With no words the average is zero, not the result of dividing by zero.
  EXPECT_EQ(empty.Analytic().GetGameData().avgWordLength, 0.0f);
}

}  // namespace
