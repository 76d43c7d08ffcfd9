// The result popup of time-challenge packs: the face of its state, its texts and where each control leads.
#include <gtest/gtest.h>

#include "GameScreenFixture.h"
#include "engine/ScriptedInput.h"
#include "game/ResultGameDialog.h"
#include "shell/MainMenuNeighbours.h"

namespace {

using namespace gametest;

// The main menu's show starts by hiding the banner: that is where the menu is seen asked for here.
class MenuShows final : public InertMainMenuNeighbours {
 public:
  // Keeps a reference, not a copy, so the banner call lands in the same list that the level starts
  // ("regular " plus the pack) are checked against.
  explicit MenuShows(std::vector<std::string>& calls) : calls_(calls) {}
  void HideBanner() override { calls_.push_back("main menu"); }

 private:
  std::vector<std::string>& calls_;
};

class ResultGameDialogTest : public GameScreenFixture {
 protected:
  // The neighbours are global, so the destructor takes them out again: MenuShows refers to the
  // fixture's calls, which must not be used once the fixture is gone. The derived destructor runs
  // before the base one, so calls still exists at that moment.
  ResultGameDialogTest() { MainMenuNeighbours::Use(std::make_shared<MenuShows>(calls)); }
  ~ResultGameDialogTest() override { MainMenuNeighbours::Use(nullptr); }
};

// Reaches the popup through the dialog's own time-up handler instead of calling Show, so the state
// and the pack id are the ones the game screen passes on.
TEST_F(ResultGameDialogTest, TimeUpShowsTheLostFaceWithTheTemplatesTexts) {
  ShowLevel(GameState::Regular, SecondPack());
  dialog->OnTimeIsUp();
  ResultGameDialog* popup = ResultGameDialog::Instance();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsLoseShown());
  EXPECT_EQ(popup->PackId(), SecondPack());
  ASSERT_NE(popup->ActiveContainer(), nullptr);
  EXPECT_EQ(popup->ActiveContainer()->Title()->GetText(),
            engine::Localization::Translate("result_lose_title"));
}

TEST_F(ResultGameDialogTest, EveryStateButLoseShowsTheWonFaceAndOnlyGivenTextsReplaceItsOwn) {
  for (ResultGameDialog::State state : {ResultGameDialog::State::Win, ResultGameDialog::State::EndLevel}) {
    // The title is given and the message is empty: the first must replace the face's own text, the
    // second must leave the translated one in place.
    ResultGameDialog* popup = ResultGameDialog::Show(state, FirstPack(), "Fast!", "", nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsLoseShown());
    EXPECT_EQ(popup->ActiveContainer()->Title()->GetText(), "Fast!");
    EXPECT_EQ(popup->ActiveContainer()->Message()->GetText(),
              engine::Localization::Translate("result_win_message"));
    // The popup is hidden and a second runs before the next state is shown, so each round starts
    // without the last one's popup.
    popup->HideInternal();
    scenario.RunFor(1);
  }
}

TEST_F(ResultGameDialogTest, HomeAndBackLeadToTheMenuOkStaysAndRestartAndNextPlayThePackAgain) {
  struct Case {
    const char* control;
    void (*press)(ResultGameDialog&);
    std::vector<std::string> leads;
  };
  const std::string pack = SecondPack();
  // The presses capture nothing and so fit a plain function pointer. "back" ignores the popup it
  // is handed, because the key goes in as scripted input.
  for (const Case& c : {Case{"home", [](ResultGameDialog& p) { p.OnHomeClick(); }, {"main menu"}},
                        Case{"back",
                             [](ResultGameDialog&) { engine::ScriptedInput::Key(engine::KeyCode::Escape); },
                             {"main menu"}},
                        Case{"ok", [](ResultGameDialog& p) { p.OnOkClick(); }, {}},
                        Case{"restart", [](ResultGameDialog& p) { p.OnRestartClick(); }, {"regular " + pack}},
                        Case{"next", [](ResultGameDialog& p) { p.OnNextClick(); }, {"regular " + pack}}}) {
    SCOPED_TRACE(c.control);
    ResultGameDialog* popup = ResultGameDialog::Show(ResultGameDialog::State::Win, pack, {}, {}, nullptr);
    ASSERT_NE(popup, nullptr);
    scenario.RunFor(1);
    // Cleared after the popup has had its second to appear, so the comparison holds only what the
    // press itself caused. For "ok" that is an empty list, yet the popup must still go.
    calls.clear();
    c.press(*popup);
    scenario.RunFor(1);
    EXPECT_EQ(calls, c.leads);
    EXPECT_EQ(ResultGameDialog::Instance(), nullptr) << "hidden and gone";
  }
}

}  // namespace
