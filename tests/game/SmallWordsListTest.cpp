// The small words list on a canvas: masks in and out, updates that never hide, unravelling in the found
// colours, restoring a saved level and fitting the panel.
#include "game/SmallWordsList.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/Widgets.h"
#include "game/WordColorFactory.h"
#include "lang/TextCase.h"

namespace {

// Builds a canvas with a colour factory and a words panel, fills the list either from plain words
// or from a level, and reads back what its rows show. The rows take their found colours from the
// shared WordColorFactory, so the index set in the constructor decides the colours a restored
// level gets. Panel scaling is checked only after some scenario time has run, while masks and
// colours are read straight after the call. Where a level is new, the expected order and hints
// come from SmallWordsOrder, so those checks cover the hand-over to the rows and not the
// arithmetic.
class SmallWordsListTest : public ::testing::Test {
 protected:
  SmallWordsListTest() {
    SmallGridWord::RegisterTemplate();
    engine::Canvas& canvas = engine::Widgets::CreateCanvas("Canvas");
    // The restored level's test counts from this index: two found words take colours 2 and 3 and
    // leave the index at 4.
    canvas.gameObject().AddComponent<WordColorFactory>().SetColorIndex(2);
    engine::RectTransform& panel = engine::Widgets::CreateElement(canvas.gameObject(), "Words");
    // The height of 200 is the numerator of the scale expected in the shrinking test; change both
    // together.
    panel.Place({0.5F, 1}, {0, -300}, {900, 200});
    list = &panel.gameObject().AddComponent<SmallWordsList>();
  }
  std::vector<std::string> MaskTexts() const {
    std::vector<std::string> masks;
    for (const MaskableWord& m : list->MaskableWords()) {
      masks.push_back(m.text + ":" + m.mask);
    }
    return masks;
  }

  engine::Scenario scenario;
  SmallWordsList* list = nullptr;
};

TEST_F(SmallWordsListTest, MasksGoInAndComeBackUpperCasedInDisplayOrder) {
  list->ChangeWords(std::vector<MaskableWord>{{"straße", "s_____"}, {"кот", "___"}});
  // Simple case mapping keeps one letter per letter: "ß" stays.
  EXPECT_EQ(MaskTexts(), (std::vector<std::string>{"STRAßE:S_____", "КОТ:___"}));
  // With the first flag set, shown letters add up: "_о_" and then "к__" give "КО_". With it
  // cleared, as in the last update, the mask is taken as it is and the letters are hidden again.
  list->UpdateWord({"кот", "_о_"}, true, true);
  list->UpdateWord({"кот", "к__"}, true, false);
  EXPECT_EQ(MaskTexts()[1], "КОТ:КО_");
  list->UpdateWord({"кот", "___"}, false, false);
  EXPECT_EQ(MaskTexts()[1], "КОТ:___");
  engine::LogCapture log;
  // Goes to the row itself with a word that is not its own: the row logs an error and keeps its
  // mask.
  list->Words()[1]->UpdateWord({"дом", "ДОМ"}, true, false);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "дом is differ from КОТ"));
  EXPECT_EQ(MaskTexts()[1], "КОТ:___");
}

TEST_F(SmallWordsListTest, ARestoredLevelShowsItsMasksAndUnravelsFoundWordsOneColourEach) {
  LevelState state;
  state.smallWordsList = {{"ЛИСА", "____"}, {"КОТ", "К__"}, {"ДОМ", "___"}};
  // Found words are in lower case here and the rows in upper case, so matching must ignore case.
  // Colours follow this order, not the rows': "дом" is the last row but takes colour 2, "лиса"
  // takes 3.
  state.levelWords = {"дом", "лиса"};
  // An empty LevelData is enough, since the rows come from the saved state.
  list->FillSmallWordsList(LevelData(), &state, AutoHintSettings::Shipped(), 1);
  const std::vector<SmallGridWord*> words = list->Words();
  ASSERT_EQ(words.size(), 3U);
  const auto& colors = WordColorFactory::Instance()->Colors();
  EXPECT_TRUE(words[2]->IsUnraveled());
  EXPECT_EQ(words[2]->FilledBackground()->Color(), colors[2]);
  EXPECT_EQ(words[0]->FilledBackground()->Color(), colors[3]);
  EXPECT_FALSE(words[1]->IsUnraveled());
  EXPECT_EQ(MaskTexts()[1], "КОТ:К__");
  EXPECT_EQ(WordColorFactory::Instance()->ColorIndex(), 4);
  // The other two rows are unravelled, so only the partly shown "КОТ" is left to hint.
  EXPECT_EQ(list->SuggestWordForLetterHint(), words[1]);
}

TEST_F(SmallWordsListTest, ANewLevelIsListedInTheSeededOrderWithItsAutomaticHints) {
  LevelData level(3,
                  {LevelWord("кот", std::vector<LetterPosition>{{0, 0}, {0, 1}, {0, 2}}),
                   LevelWord("лиса", std::vector<LetterPosition>{{1, 0}, {1, 1}, {1, 2}, {2, 2}}),
                   LevelWord("да", std::vector<LetterPosition>{{2, 0}, {2, 1}})},
                  std::nullopt);
  list->FillSmallWordsList(level, nullptr, AutoHintSettings::Shipped(), 1);
  const std::vector<std::string> order = SmallWordsOrder::DisplayOrder({"кот", "лиса", "да"});
  const std::vector<MaskableWord> hints =
      SmallWordsOrder::AutoHintMasks(order, AutoHintSettings::Shipped(), 1);
  ASSERT_EQ(list->Words().size(), 3U);
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(list->Words()[i]->Text(), lang::TextCase::ToUpper(order[i]));
  }
  // Guards the hints[0] below, and makes sure the settings do produce a hint at level 1.
  ASSERT_FALSE(hints.empty());
  EXPECT_EQ(lang::TextCase::ToUpper(hints[0].mask), list->MaskableWords()[0].mask);
}

TEST_F(SmallWordsListTest, ThePanelShrinksOnlyWhenItsLinesDoNotFit) {
  list->ChangeWords(std::vector<std::string>{"кот", "лиса"});
  scenario.RunFor(0.2);
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(list->gameObject()).LocalScale().x, 1.0F);
  // The same word twelve times: duplicates still get their own lines, which is what overfills the
  // panel.
  std::vector<std::string> many(12, "собака");
  list->ChangeWords(many);
  scenario.RunFor(0.2);
  const float scale = engine::RectTransform::Of(list->gameObject()).LocalScale().x;
  EXPECT_LT(scale, 1.0F);
  // The scale is exactly the panel height over the height the lines want, so the shrunken list
  // just fills the panel.
  EXPECT_FLOAT_EQ(scale, 200.0F / list->PreferredHeight());
}

}  // namespace
