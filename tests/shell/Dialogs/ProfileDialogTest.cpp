// The profile popup: what it shows, what its button stores in each mode, closing without storing, and the
// avatar choice page whose pictures repeat over a grid larger than the avatar set.
#include "shell/Dialogs/ProfileDialog.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ShellPopupFixture.h"
#include "engine/Random.h"
#include "shell/DataManager.h"
#include "shell/PlayerIcons.h"
#include "shell/SymbolHexButton.h"

namespace {

// Opens the profile popup over a known stored profile, edits it by taps and typed text, and
// compares the popup's contents with what DataManager holds. A typed name or chosen avatar stays
// inside the popup until the action button stores both at once; closing drops them. The mode given
// to Shown picks the button's text, and the two callbacks let a test see when play and close run.
// The last test checks how the choice page fills its grid when there are fewer pictures than
// cells.
class ProfileDialogTest : public shelltest::ShellPopupFixture {
 protected:
  // The profile is stored before the subscription, so the setup does not count as a change.
  // Storing it this way does not mark the profile as configured either, which the closing test
  // relies on.
  ProfileDialogTest() {
    DataManager::SetPlayerInfo(PlayerInfo("Ann-1234", 2, 3));
    changed_ = DataManager::PlayerInfoChanged().Subscribe([this] { ++profileChanges_; });
  }
  ProfileDialog& Shown(bool fromSettings, std::function<void()> onPlay = {},
                       std::function<void()> onClose = {}) {
    ProfileDialog* dialog = ProfileDialog::Show(fromSettings, std::move(onPlay), std::move(onClose));
    EXPECT_NE(dialog, nullptr);
    Settle();
    return *dialog;
  }
  // The tap gives the field the input, and the stored name is cleared first so that the typed text
  // replaces it instead of joining it. The frame at the end delivers the typing.
  void TypeName(ProfileDialog& dialog, const std::string& name) {
    Tap(dialog.NameField()->gameObject());
    dialog.NameField()->SetText("");
    engine::ScriptedInput::Type(name);
    scenario_.Step();
  }
  // Opens the choice page and presses its cell `index`; the pair the cell showed.
  std::pair<int, int> ChooseCell(ProfileDialog& dialog, std::size_t index) {
    Tap(dialog.AvatarButton()->gameObject());
    SymbolHex* cell = dialog.Icons().at(index);
    // Read before the tap, since each opening of the page deals the pictures anew. The symbol
    // comes first, the background second.
    const std::pair<int, int> pair{cell->SymbolIndex(), cell->BgIndex()};
    Tap(cell->gameObject());
    return pair;
  }

  engine::Subscription changed_;
  // Tells whether something was stored: 0 after a choice or a close, 1 after a save, even when
  // name and avatar changed together.
  int profileChanges_ = 0;
};

// Opens the popup once in each mode. Name, avatar and visible page are the same in both; only the
// button's term differs, and the two shows add up to two screen hits.
TEST_F(ProfileDialogTest, ShowsTheStoredNameAndAvatarAndTheButtonOfItsMode) {
  struct Case {
    bool fromSettings;
    const char* term;
  };
  for (const Case c : {Case{true, "save"}, Case{false, "play"}}) {
    ProfileDialog& dialog = Shown(c.fromSettings);
    EXPECT_EQ(ProfileDialog::Instance(), &dialog);
    EXPECT_EQ(dialog.ButtonText()->GetText(), engine::Localization::Translate(c.term));
    EXPECT_EQ(dialog.NameField()->GetText(), "Ann-1234");
    EXPECT_EQ(dialog.CurrentIconHex()->SymbolIndex(), 2);
    EXPECT_EQ(dialog.CurrentIconHex()->BgIndex(), 3);
    EXPECT_EQ(dialog.CurrentIconHex()->SymbolImage()->SpriteName(), PlayerIcons::Instance().Symbols[2]);
    EXPECT_EQ(dialog.CurrentIconHex()->BackgroundImage()->SpriteName(),
              PlayerIcons::Instance().Backgrounds[3]);
    EXPECT_TRUE(dialog.ProfilePage()->ActiveSelf());
    EXPECT_FALSE(dialog.SymbolsPage()->ActiveSelf());
    // Closed and settled so that the next round opens its popup with none left on the screen.
    dialog.OnClosePressed();
    Settle();
  }
  EXPECT_EQ(ScreenHits("ProfilePopup"), 2);
}

TEST_F(ProfileDialogTest, SaveStoresTheTypedNameAndChosenAvatarAndHides) {
  ProfileDialog& dialog = Shown(true);
  TypeName(dialog, "Zoë");
  const std::pair<int, int> chosen = ChooseCell(dialog, 5);
  // Choosing a cell leads back to the profile page, where the new avatar is drawn although nothing
  // has been stored yet.
  EXPECT_TRUE(dialog.ProfilePage()->ActiveSelf());
  EXPECT_FALSE(dialog.SymbolsPage()->ActiveSelf());
  EXPECT_EQ(dialog.CurrentIconHex()->SymbolImage()->SpriteName(),
            PlayerIcons::Instance().Symbols[chosen.first]);
  EXPECT_EQ(DataManager::GetPlayerInfo(), PlayerInfo("Ann-1234", 2, 3)) << "a choice alone stores nothing";
  EXPECT_EQ(profileChanges_, 0);

  Tap(dialog.ActionButton()->gameObject());
  EXPECT_EQ(DataManager::GetPlayerInfo(), PlayerInfo("Zoë", chosen.first, chosen.second));
  EXPECT_TRUE(DataManager::UserProfileConfigured());
  EXPECT_EQ(profileChanges_, 1);
  EXPECT_EQ(dialog.popup()->Visibility(), engine::VisibilityState::Hiding);
}

TEST_F(ProfileDialogTest, PlaySavesBeforeItsActionAndWithoutOneStillSavesAndHides) {
  std::vector<std::string> calls;
  // The callback notes the name stored at the moment it runs. Had the play action come before the
  // save, the entry would read Ann-1234 and not Bea.
  ProfileDialog& dialog = Shown(false, [&] { calls.push_back("play " + DataManager::GetPlayerInfo().Name); });
  TypeName(dialog, "Bea");
  Tap(dialog.ActionButton()->gameObject());
  EXPECT_EQ(calls, std::vector<std::string>{"play Bea"});
  EXPECT_EQ(dialog.popup()->Visibility(), engine::VisibilityState::Hiding);
  Settle();

  // As the mode buttons open it: game mode, no actions.
  ProfileDialog& plain = Shown(false);
  TypeName(plain, "Cy");
  Tap(plain.ActionButton()->gameObject());
  EXPECT_EQ(DataManager::GetPlayerInfo().Name, "Cy");
  EXPECT_EQ(plain.popup()->Visibility(), engine::VisibilityState::Hiding);
  // The second popup was given no action, so the count still being 1 shows that it did not reuse
  // the first one's.
  EXPECT_EQ(calls.size(), 1u);
}

// Both a new name and a new avatar are pending when the popup is closed, so each would show in the
// stored profile if closing saved it.
TEST_F(ProfileDialogTest, ClosingRunsTheCloseActionAndStoresNothing) {
  int closed = 0;
  ProfileDialog& dialog = Shown(true, {}, [&] { ++closed; });
  TypeName(dialog, "Dora");
  ChooseCell(dialog, 0);
  Tap(dialog.CloseButton()->gameObject());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(dialog.popup()->Visibility(), engine::VisibilityState::Hiding);
  EXPECT_EQ(DataManager::GetPlayerInfo(), PlayerInfo("Ann-1234", 2, 3));
  EXPECT_FALSE(DataManager::UserProfileConfigured());
  EXPECT_EQ(profileChanges_, 0);
}

TEST_F(ProfileDialogTest, TheChoiceGridShufflesEveryPictureAndRepeatsThemInOrderBeyondTheSet) {
  const PlayerIcons& icons = PlayerIcons::Instance();
  const std::size_t symbols = icons.Symbols.size();
  const std::size_t backgrounds = icons.Backgrounds.size();
  // Both sets must be smaller than the grid, or the branches below that check the repeats would
  // never run.
  ASSERT_LT(symbols, static_cast<std::size_t>(ProfileDialog::kIconCells));
  ASSERT_LT(backgrounds, static_cast<std::size_t>(ProfileDialog::kIconCells));
  ProfileDialog& dialog = Shown(true);
  std::set<std::vector<int>> orders;
  // One shuffle can repeat an earlier order by chance, so several are gathered. With three symbols
  // and an even shuffle, eight equal orders would come up about once in 280,000 runs.
  for (int round = 0; round < 8; ++round) {
    dialog.OnIconChoosePressed();
    EXPECT_FALSE(dialog.ProfilePage()->ActiveSelf());
    EXPECT_TRUE(dialog.SymbolsPage()->ActiveSelf());
    const std::vector<SymbolHex*> cells = dialog.Icons();
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(ProfileDialog::kIconCells));
    std::vector<int> firstSymbols;
    std::vector<int> firstBackgrounds;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // The first cells hold the shuffled set, and each later cell copies the one a whole set
      // earlier. With 5 symbols, cell 7 repeats cell 2 and cell 12 repeats cell 7.
      if (i < symbols) {
        firstSymbols.push_back(cells[i]->SymbolIndex());
      } else {
        EXPECT_EQ(cells[i]->SymbolIndex(), cells[i - symbols]->SymbolIndex()) << i;
      }
      // Backgrounds repeat by the size of their own set, independently of the symbols.
      if (i < backgrounds) {
        firstBackgrounds.push_back(cells[i]->BgIndex());
      } else {
        EXPECT_EQ(cells[i]->BgIndex(), cells[i - backgrounds]->BgIndex()) << i;
      }
      EXPECT_EQ(cells[i]->SymbolImage()->SpriteName(), icons.Symbols[cells[i]->SymbolIndex()]) << "drawn";
      EXPECT_EQ(cells[i]->BackgroundImage()->SpriteName(), icons.Backgrounds[cells[i]->BgIndex()]);
    }
    // Kept before the sort below, which destroys the order being compared between rounds.
    orders.insert(firstSymbols);
    std::sort(firstSymbols.begin(), firstSymbols.end());
    std::sort(firstBackgrounds.begin(), firstBackgrounds.end());
    // The indices from 0 up to the size of the set, in order. The sorted first cells can equal
    // this only if each picture occurs exactly once.
    std::vector<int> allSymbols(symbols);
    std::vector<int> allBackgrounds(backgrounds);
    for (std::size_t i = 0; i < symbols; ++i) {
      allSymbols[i] = static_cast<int>(i);
    }
    for (std::size_t i = 0; i < backgrounds; ++i) {
      allBackgrounds[i] = static_cast<int>(i);
    }
    EXPECT_EQ(firstSymbols, allSymbols) << "every symbol once before any repeats";
    EXPECT_EQ(firstBackgrounds, allBackgrounds);
    // Ends the round with a choice, so that the next one opens the page again and gets a new
    // shuffle.
    dialog.OnHaxChosen(0, 0);
  }
  EXPECT_GT(orders.size(), 1u) << "the order is shuffled anew at each opening";
}

}  // namespace
