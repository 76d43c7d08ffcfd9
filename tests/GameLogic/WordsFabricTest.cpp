// Tests: Puts a dictionary word on every path the board generator cut.
#include "GameLogic/WordsFabric.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ComposeFixture.h"
#include "engine/Log.h"

namespace {

// Hands out one seeded generator per length and records every length asked for, in order.
class RecordingHolder : public RandomHolder::WordsRandomHolder {
 public:
  // The seed is only a base: each length adds itself to it, so different lengths draw different
  // sequences.
  explicit RecordingHolder(int32_t seed) : seed_(seed) {}
  lang::Random& GetRandomForWordLength(int32_t length) override {
    requests.push_back(length);
    // try_emplace creates the generator on the first request for a length and afterwards returns
    // the same one, already moved on. With seed 7, length 3 starts as lang::Random(10), which a
    // test can rebuild to predict the draws.
    return randoms_.try_emplace(length, seed_ + length).first->second;
  }
  // FillLevel asks for the generator again at each draw, so the size of this list also counts the
  // draws, rejected ones included.
  std::vector<int32_t> requests;

 private:
  int32_t seed_;
  // A std::map doesn't move its entries on insertion, so a reference handed out stays valid when
  // another length is added.
  std::map<int32_t, lang::Random> randoms_;
};

class WordsFabricTest : public composetest::ComposeFixture {
 protected:
  // One row per length, each along its own line of a large board.
  std::vector<Row> RowsOf(const std::vector<int>& lengths) {
    std::vector<Row> rows;
    for (std::size_t line = 0; line < lengths.size(); ++line) {
      Row row;
      for (int x = 0; x < lengths[line]; ++x) {
        // The row stores pointers into board_, and the index of the row becomes the IndexY of its
        // points.
        row.Points.push_back(board_.At(x, static_cast<int>(line)));
      }
      rows.push_back(std::move(row));
    }
    return rows;
  }
  static std::vector<std::string> Texts(const std::vector<LevelWord>& words) {
    std::vector<std::string> texts;
    for (const LevelWord& word : words) {
      texts.push_back(word.Word());
    }
    return texts;
  }

  // Rows from RowsOf point into this board, so it has to outlive them. With side 12 it has room
  // for up to 12 rows of up to 12 cells.
  Board board_{12};
};

TEST_F(WordsFabricTest, EachGradeDrawsFromItsShareOfTheList) {
  const std::vector<std::string> ten = {"aaa", "bbb", "ccc", "ddd", "eee", "fff", "ggg", "hhh", "iii", "jjj"};
  UseGameWords({ten});
  struct Case {
    int grade;
    std::size_t share;
  };
  // The grade times 0.2 is the fraction of the list in use, counted from its start: grade 4 gives
  // 0.8 and so the first 8 of 10 words. Grades 1 and -2 fall below the lower bound and still get
  // three words, and grade 9 gets no more than the whole list.
  for (const Case& c :
       {Case{1, 3}, Case{2, 4}, Case{3, 6}, Case{4, 8}, Case{5, 10}, Case{9, 10}, Case{-2, 3}}) {
    std::set<std::string> seen;
    lang::Random random(c.grade + 100);
    // With at most ten words to choose from, 400 draws reach the whole share, so the comparison
    // catches a missing word as well as one from beyond the share. The fixed seed keeps the
    // outcome the same on each run.
    for (int draw = 0; draw < 400; ++draw) {
      seen.insert(WordsFabric::GetWordForRow(3, static_cast<float>(c.grade) * 0.2f, random));
    }
    EXPECT_EQ(seen, std::set<std::string>(ten.begin(), ten.begin() + static_cast<long>(c.share))) << c.grade;
  }
}

TEST_F(WordsFabricTest, ShortListsAtLowGradesGiveTheirFirstWord) {
  lang::Random random(5);
  // At a fraction of 0.4, three words give 1.2, which is cut to one word, and two words give 0.8,
  // which is raised to one. The minimum of three seen with the ten-word list is thus a part of the
  // list, not a fixed number of words.
  for (const std::vector<std::string>& list :
       {std::vector<std::string>{"one", "two", "six"}, std::vector<std::string>{"one", "two"}}) {
    UseGameWords({list});
    for (int draw = 0; draw < 50; ++draw) {
      EXPECT_EQ(WordsFabric::GetWordForRow(3, 0.4f, random), "one") << list.size();
    }
  }
}

TEST_F(WordsFabricTest, RowsOfOneLengthDrawOneSequenceInRowOrderAndGetTheirCells) {
  UseGameWords(SyntheticWords(3, 5, 30));
  RecordingHolder holder(7);
  const std::vector<Row> rows = RowsOf({3, 5, 3, 4});
  // Grade 5 opens the whole list, which is why the expected draws below use the full 30 words as
  // their bound.
  const std::vector<LevelWord> words = WordsFabric::FillLevel(rows, 5, std::nullopt, holder, nullptr);
  ASSERT_EQ(words.size(), 4u);
  EXPECT_EQ(holder.requests, (std::vector<int32_t>{3, 5, 3, 4}));

  // Rebuilds the holder's generator for length 3 from its seed plus the length. The row of 5
  // between the two rows of 3 draws from another generator and must not disturb this sequence.
  lang::Random threes(7 + 3);
  const std::vector<std::string>& list3 = WordsDataManager::Instance().GetWordsByLength(3);
  EXPECT_EQ(words[0].Word(), list3[static_cast<std::size_t>(threes.Next(30))]);
  EXPECT_EQ(words[2].Word(), list3[static_cast<std::size_t>(threes.Next(30))]) << "the next draw of length 3";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ASSERT_EQ(words[i].Letters().size(), rows[i].Points.size());
    EXPECT_EQ(words[i].Letters().back().Position().X(), rows[i].Points.back()->IndexX);
    EXPECT_EQ(words[i].Letters().back().Position().Y(), static_cast<int>(i));
  }

  RecordingHolder again(7);
  EXPECT_EQ(Texts(WordsFabric::FillLevel(rows, 5, std::nullopt, again, nullptr)), Texts(words))
      << "the same seeds give the same words";
}

TEST_F(WordsFabricTest, ALevelNeverRepeatsAWordAndFailsAfterAThousandRepeats) {
  UseGameWords({{"one", "two", "six", "ten"}});
  RecordingHolder holder(3);
  const std::vector<std::string> words =
      Texts(WordsFabric::FillLevel(RowsOf({3, 3, 3}), 5, std::nullopt, holder, nullptr));
  EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), 3u);

  // At grade 2 the share of a two-word list is one word, so the second row can only draw "one"
  // again.
  UseGameWords({{"one", "two"}});
  RecordingHolder stuck(3);
  engine::LogCapture quiet;
  try {
    WordsFabric::FillLevel(RowsOf({3, 3}), 2, std::nullopt, stuck, nullptr);
    FAIL() << "a share of one word cannot fill two rows";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "ANR. WordsFabric.FillLevel. Can not find new word for 3. Last found: one");
  }
  // One draw fills the first row; the second row then makes 1001 draws, each a repeat, before
  // FillLevel gives up.
  EXPECT_EQ(stuck.requests.size(), 1u + 1001u);
  // The failure is both thrown to the caller and sent to the crash reports, with the same text.
  EXPECT_EQ(
      CrashReports("RecordException"),
      std::vector<std::string>{"ANR. WordsFabric.FillLevel. Can not find new word for 3. Last found: one"});
}

TEST_F(WordsFabricTest, RecentWordsAreAvoidedWhileAnotherWordIsFreeThenTakenWithAWarning) {
  UseGameWords({{"one", "two", "six", "ten", "red"}});
  // Leaves "two" as the only word not played recently, so the outcome must be the same whichever
  // word a seed draws first.
  const std::vector<std::string> recent = {"one", "six", "ten", "red"};
  for (int seed = 0; seed < 20; ++seed) {
    RecordingHolder holder(seed);
    EXPECT_EQ(Texts(WordsFabric::FillLevel(RowsOf({3}), 5, std::nullopt, holder, &recent)),
              std::vector<std::string>{"two"});
  }

  // Now no word is free of the recent list. Unlike a repeat within the level, which ends in an
  // exception, a recent word is accepted in the end.
  const std::vector<std::string> all = {"one", "two", "six", "ten", "red"};
  RecordingHolder holder(1);
  engine::LogCapture capture;
  const std::vector<LevelWord> words = WordsFabric::FillLevel(RowsOf({3}), 5, std::nullopt, holder, &all);
  EXPECT_EQ(holder.requests.size(), 1001u) << "1000 rejected draws, then the next is taken";
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_TRUE(
      capture.Contains(engine::LogLevel::Warning, "took the recent word \"" + words[0].Word() + "\""));
}

TEST_F(WordsFabricTest, APackWordGoesOnThePackPathAndIsNeverDrawnElsewhere) {
  UseGameWords({{"cat", "dog", "sun"}, {"star"}});
  // The second row needs the four-letter list, and the third has the length of the pack word, so
  // it is the one that could wrongly draw it.
  std::vector<Row> rows = RowsOf({3, 4, 3});
  rows[0].IsPackWord = true;
  for (int seed = 0; seed < 10; ++seed) {
    RecordingHolder seeded(seed);
    const std::vector<LevelWord> placed =
        WordsFabric::FillLevel(rows, 5, std::string("cat"), seeded, nullptr);
    EXPECT_EQ(placed[0].Word(), "cat");
    EXPECT_NE(placed[2].Word(), "cat") << "the pack word is no candidate for another row";
  }

  // The second row has four cells and could hold this word, but a pack word belongs only on the
  // path marked for it, so the call must throw.
  const std::optional<std::string> pack = "moon";
  RecordingHolder holder(2);
  try {
    WordsFabric::FillLevel(rows, 5, pack, holder, nullptr);
    FAIL() << "a pack path of 3 cannot hold a pack word of 4 letters";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "");
  }
}

TEST_F(WordsFabricTest, APackPathWithoutAPackWordGetsAnOrdinaryWord) {
  UseGameWords({{"cat", "dog", "sun"}});
  std::vector<Row> rows = RowsOf({3, 3});
  // The row is marked, but the call below passes no pack word, so the mark alone must not exclude
  // the row from the ordinary draw.
  rows[0].IsPackWord = true;
  RecordingHolder holder(4);
  const std::vector<std::string> words =
      Texts(WordsFabric::FillLevel(rows, 5, std::nullopt, holder, nullptr));
  ASSERT_EQ(words.size(), 2u);
  EXPECT_NE(words[0], words[1]) << "checked for repeats like any row";
}

TEST_F(WordsFabricTest, ALengthWithoutGameWordsFails) {
  UseGameWords({{"cat", "dog"}});
  RecordingHolder holder(4);
  try {
    // At grade 2 the three-letter share is one word, just enough for the first row, so the error
    // comes from the row of 7 and not from a repeat.
    WordsFabric::FillLevel(RowsOf({3, 7}), 2, std::nullopt, holder, nullptr);
    FAIL() << "no words of 7 letters";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "There is no words for 7 length!");
  }
}

}  // namespace
