// A pack tile as the player sees it: state, number and progress; play, share, and reset with its
// confirmation.
#include <gtest/gtest.h>

#include <limits>

#include "PackListFixture.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "shell/Dialogs/MessageDialog.h"
#include "shell/pack/ResetPackProgressConfirmDialog.h"

namespace shelltest {
namespace {

// Drives pack tiles as a player would, by finding named children, pressing their buttons and
// reading the texts, bars and states shown. The fixture starts with one completed, one unfinished
// and one locked pack, so a test can pick the state it needs by index. Presses lead on to the game
// call, the share chooser or a dialog, and the tests then compare the tile with PacksDataManager,
// the settings store and the sent events. FindIn searches depth first and returns the first match,
// or null.
engine::GameObject* FindIn(engine::GameObject& root, std::string_view name) {
  for (engine::GameObject* child : root.Children()) {
    if (child->Name() == name) {
      return child;
    }
    if (engine::GameObject* found = FindIn(*child, name)) {
      return found;
    }
  }
  return nullptr;
}

class PackTileTest : public PackListFixture {
 protected:
  // The first pack has all 4 levels solved and the second 3 of 4. Completing the first unlocks the
  // second, while the third stays locked. The step lets a frame run before a test reads the tiles.
  PackTileTest() {
    Progress({4, 3});
    list->UpdatePackTiles();
    scenario.Step();
  }

  // Where the pack's level in progress is saved.
  static std::string SavedLevelKey(int index) { return "LevelStateFor" + PackId(index); }
  // The index counts the visible tiles from the top. It equals the pack's index only while the
  // list is unscrolled, as it is in these tests.
  PackTile& Tile(int index) const { return *list->VisibleTiles().at(static_cast<std::size_t>(index)); }
  static engine::GameObject& Part(const PackTile& tile, std::string_view name) {
    engine::GameObject* found = FindIn(tile.gameObject(), name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  static std::string ProgressText(const PackTile& tile) {
    return Part(tile, "Progress").GetComponent<engine::Text>()->GetText();
  }
  static float Bar(const PackTile& tile) {
    return Part(tile, "Progress bar").GetComponent<engine::Image>()->FillAmount();
  }
  // Joins the names of all active state parts, so a tile showing two states at once gives, for
  // example, "LockedUnlocked" and fails the comparison.
  static std::string StateShown(const PackTile& tile) {
    std::string shown;
    for (const char* state : {"Locked", "Unlocked", "Completed"}) {
      if (Part(tile, state).ActiveSelf()) {
        shown += state;
      }
    }
    return shown;
  }
  // ASSERT_NE needs a void function, and it leaves only this helper: the calling test goes on
  // after a failed press.
  static void Press(engine::GameObject& root, std::string_view button) {
    engine::GameObject* found = FindIn(root, button);
    ASSERT_NE(found, nullptr) << button;
    found->GetComponent<engine::Button>()->Press();
  }
  // Presses reset on the tile and lets the confirmation finish showing.
  ResetPackProgressConfirmDialog& AskReset(PackTile& tile) {
    // The search starts in the part for the state shown, because FindIn also returns children of
    // inactive parts.
    Press(Part(tile, StateShown(tile)), "Reset");
    scenario.RunFor(1.0);
    EXPECT_NE(ResetPackProgressConfirmDialog::Instance(), nullptr);
    return *ResetPackProgressConfirmDialog::Instance();
  }
};

TEST_F(PackTileTest, EachTileShowsItsPacksNumberStateAndProgress) {
  struct Case {
    int index;
    const char* state;
    const char* progress;
    float bar;
  };
  // The second row follows from 3 solved of 4 levels: 3 / 4 = 0.75 for the bar and 75% for the
  // text.
  const std::vector<Case> cases{{0, "Completed", "100% completed", 1},
                                {1, "Unlocked", "75% completed", 0.75F},
                                {2, "Locked", "0% completed", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const PackTile& tile = Tile(c.index);
    EXPECT_EQ(Part(tile, "Number").GetComponent<engine::Text>()->GetText(), std::to_string(c.index + 1));
    EXPECT_EQ(StateShown(tile), c.state);
    EXPECT_EQ(ProgressText(tile), c.progress);
    EXPECT_FLOAT_EQ(Bar(tile), c.bar);
    EXPECT_EQ(tile.PackId(), PackId(c.index));
  }
}

TEST_F(PackTileTest, TheProgressTextIsTheTranslationOfTheCurrentLanguage) {
  engine::Localization::SetCurrentLanguageCode("ru");
  // The info is applied again so that the text is composed in the language just chosen.
  Tile(1).ApplyPackInfo(1, PacksDataManager::Instance().Packs()[1]);
  EXPECT_EQ(ProgressText(Tile(1)), "Пройдено 75%");
}

TEST_F(PackTileTest, SolvedLevelsBeyondThePacksSizeReadAsAHundredPercent) {
  PackData pack(PackId(1), PackType::Regular, 4);
  pack.SetIsUnlocked(true);
  // 6 of 4 levels would read 150% without a limit. The largest int also catches a percentage
  // computed by multiplying in int, which would overflow.
  for (int solved : {6, std::numeric_limits<int>::max()}) {
    pack.SetCurrentLevel(solved);
    Tile(1).ApplyPackInfo(1, pack);
    EXPECT_EQ(ProgressText(Tile(1)), "100% completed") << solved;
    EXPECT_FLOAT_EQ(Bar(Tile(1)), 1) << solved;
    EXPECT_EQ(StateShown(Tile(1)), "Completed") << solved;
  }
}

// The buttons a completed pack shows sit right of its texts, in every language and at the widths the list
// takes on screens of other shapes and with the banner's room.
TEST_F(PackTileTest, NoButtonCoversThePacksTitleOrProgressText) {
  // Corners 0 and 2 are diagonal, so together they span the whole rectangle in world space.
  auto box = [](engine::GameObject& object) {
    const auto corners = engine::RectTransform::Of(object).GetWorldCorners();
    return engine::Rect::MinMax(corners[0], corners[2]);
  };
  for (const float width : {1080.0F, 1240.0F, 1440.0F}) {
    // Resizing the list area stands for another screen shape. The step further down runs a frame
    // before anything is measured.
    area->SetSizeDelta({width, kViewHeight});
    for (const char* language : {"ru", "en", "de", "id", "pt-BR"}) {
      SCOPED_TRACE(std::string(language) + " at " + std::to_string(width));
      engine::Localization::SetCurrentLanguageCode(language);
      PackTile& tile = Tile(0);
      tile.ApplyPackInfo(0, PacksDataManager::Instance().Packs()[0]);
      scenario.Step();
      ASSERT_EQ(StateShown(tile), "Completed");
      for (const char* name : {"Title", "Progress"}) {
        // The preferred width is in the text's own units. Multiplying by world width over local
        // width brings it into the same space as the button boxes.
        auto& text = *Part(tile, name).GetComponent<engine::Text>();
        const engine::Rect line = box(text.gameObject());
        // The drawn extent: the text starts at its rectangle's left edge and may run past its right one.
        const float right = line.x + text.PreferredWidth() * line.width / text.rectTransform().Size().x;
        for (const char* button : {"Share", "Reset"}) {
          const engine::Rect covering = box(*FindIn(Part(tile, "Completed"), button));
          EXPECT_LT(right, covering.x) << name << " under " << button;
        }
      }
    }
  }
}

TEST_F(PackTileTest, PlayOpensAnUnlockedPackAndExplainsALockedOneRaisingTheEventEitherWay) {
  int clicks = 0;
  // Both subscriptions add to one counter, so the final count of 2 means one event from the
  // unlocked tile and one from the locked tile.
  auto counted = Tile(1).OnPlayClickedEvent().Subscribe([&] { ++clicks; });
  auto lockedCount = Tile(2).OnPlayClickedEvent().Subscribe([&] { ++clicks; });
  Press(Tile(1).gameObject(), "Play");
  EXPECT_EQ(calls, std::vector<std::string>{"game " + PackId(1)});
  EXPECT_EQ(MessageDialog::Instance(), nullptr);
  Press(Tile(2).gameObject(), "Play");
  // Still one call, the one from the unlocked pack: pressing play on the locked tile opens no
  // game.
  EXPECT_EQ(calls.size(), 1U);
  ASSERT_NE(MessageDialog::Instance(), nullptr);
  EXPECT_EQ(MessageDialog::Instance()->Title().GetText(), "Pack locked");
  EXPECT_EQ(MessageDialog::Instance()->Message().GetText(), "Complete the previous pack to unlock this one.");
  EXPECT_EQ(clicks, 2);
}

TEST_F(PackTileTest, ShareOpensTheShareChooserWithTheGamesLink) {
  Press(Part(Tile(0), "Completed"), "Share");
  const std::vector<services::ServiceCall> shares =
      services::ServiceCallLog::Instance().CallsOf("android", "ShareChooser");
  // Stops the test here if the count is wrong, since the lines below index the first entry.
  ASSERT_EQ(shares.size(), 1U);
  EXPECT_EQ(std::get<std::string>(*shares[0].Argument("title")), "Share the game");
  EXPECT_TRUE(std::get<std::string>(*shares[0].Argument("text"))
                  .starts_with("Find the hidden words with me! https://"));
  EXPECT_TRUE(calls.empty());
}

TEST_F(PackTileTest, ResettingACompletedPackShowsItUnlockedAtZeroAndDeletesItsSavedLevel) {
  // A saved level is planted first, as otherwise the missing key after the reset would prove
  // nothing.
  store->SetString(SavedLevelKey(0), "{}");
  AskReset(Tile(0)).OnYesClick();
  EXPECT_EQ(StateShown(Tile(0)), "Unlocked");
  EXPECT_EQ(ProgressText(Tile(0)), "0% completed");
  EXPECT_FLOAT_EQ(Bar(Tile(0)), 0);
  EXPECT_EQ(PacksDataManager::GetPackProgress(PackId(0)), 0);
  EXPECT_FALSE(store->HasKey(SavedLevelKey(0)));
  const std::vector<std::string> resets = SentEvents("reset_pack");
  ASSERT_EQ(resets.size(), 1U);
  EXPECT_NE(resets[0].find(PackId(0)), std::string::npos);
  // The other packs keep their progress and unlocks, and a refresh keeps the reset.
  list->UpdatePackTiles();
  EXPECT_EQ(StateShown(Tile(0)), "Unlocked");
  EXPECT_EQ(ProgressText(Tile(1)), "75% completed");
  // The second pack stays unlocked although the first, whose completion unlocked it, is back at
  // zero.
  EXPECT_TRUE(PacksDataManager::Instance().Packs()[1].IsUnlocked());
}

TEST_F(PackTileTest, AResetResetsThePackAskedAboutEvenWhenItsTileWasRecycledMeanwhile) {
  PackTile& tile = Tile(0);
  ResetPackProgressConfirmDialog& dialog = AskReset(tile);
  // The tile now shows the second pack while the dialog opened for the first is still up. The
  // reset must go by the pack the dialog was opened for, not by what the tile shows now.
  tile.ApplyPackInfo(1, PacksDataManager::Instance().Packs()[1]);
  dialog.OnYesClick();
  EXPECT_EQ(PacksDataManager::GetPackProgress(PackId(0)), 0);
  EXPECT_EQ(PacksDataManager::Instance().Packs()[0].CurrentLevel(), 0);
  EXPECT_EQ(PacksDataManager::GetPackProgress(PackId(1)), 3);
  // The answer must not redraw the tile as the reset pack: it goes on showing the second pack's 3
  // of 4.
  EXPECT_EQ(ProgressText(tile), "75% completed");
  const std::vector<std::string> resets = SentEvents("reset_pack");
  ASSERT_EQ(resets.size(), 1U);
  EXPECT_NE(resets[0].find(PackId(0)), std::string::npos);
}

TEST_F(PackTileTest, NoAndCloseOnTheConfirmationChangeNothing) {
  store->SetString(SavedLevelKey(0), "{}");
  for (const char* button : {"No", "Close"}) {
    SCOPED_TRACE(button);
    ResetPackProgressConfirmDialog& dialog = AskReset(Tile(0));
    // The handle is taken while the dialog is alive, because the plain reference can't be used to
    // ask whether the object is gone.
    const engine::Handle<ResetPackProgressConfirmDialog> shown(dialog);
    Press(dialog.gameObject(), button);
    scenario.RunFor(1.0);
    EXPECT_EQ(StateShown(Tile(0)), "Completed");
    EXPECT_EQ(PacksDataManager::GetPackProgress(PackId(0)), 4);
    EXPECT_TRUE(store->HasKey(SavedLevelKey(0)));
    EXPECT_TRUE(SentEvents("reset_pack").empty());
    // A closed popup goes away with its object.
    EXPECT_FALSE(shown);
  }
}

TEST_F(PackTileTest, APrioritizedTileSortsAboveTheScreenUntilReset) {
  PackTile& tile = Tile(1);
  tile.PrioritizeCanvasSorting();
  const auto* canvas = tile.GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->OverrideSorting());
  EXPECT_EQ(canvas->SortingOrder(), 1);
  tile.ResetCanvasSortingToDefault();
  // Read through the same pointer as before: the reset turns the override off and leaves the
  // canvas component on the tile.
  EXPECT_FALSE(canvas->OverrideSorting());
  EXPECT_EQ(canvas->SortingOrder(), 0);
}

TEST_F(PackTileTest, ThePlayButtonPulsesUntilStoppedAndComesBackToItsSize) {
  engine::RectTransform& button = engine::RectTransform::Of(Part(Tile(1), "Play"));
  Tile(1).StartPlayButtonAnimation();
  scenario.RunFor(0.4);
  EXPECT_GT(button.LocalScale().x, 1.05F);
  Tile(1).StopPlayButtonAnimation();
  // The stop need not restore the size at once, but the scale must be back at 1 within 0.4 s.
  scenario.RunFor(0.4);
  EXPECT_FLOAT_EQ(button.LocalScale().x, 1);
}

}  // namespace
}  // namespace shelltest
