// Tests of the main menu's one-time hint on the first pack's tile.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Settings.h"
#include "pack/PackListFixture.h"
#include "services/FirebaseRemoteConfig.h"
#include "shell/MainMenuFeatures.h"
#include "shell/MainScreenTutorial.h"
#include "support/SentEvents.h"

namespace shelltest {
namespace {

// Checks when the hint on the first tile is due, how it ends and when its overlay takes a click.
// The first test sets three inputs, namely the remote value, the scripted first-tutorial answer
// and the stored shown flag, and reads one verdict. The others start the hint with Show, run
// virtual time and then press the tile or the overlay. The fixture fills the tile list before it
// builds the tutorial, because each Show is handed a tile from that list.
class FirstTutorialSeen : public InertMainMenuFeatures {
 public:
  explicit FirstTutorialSeen(bool seen) : seen_(seen) {}
  bool FirstTutorialWasShown() override { return seen_; }

 private:
  bool seen_;
};

class MainScreenTutorialTest : public PackListFixture {
 protected:
  MainScreenTutorialTest() {
    // FirstTile dereferences the front of the tile list, so the list has to be filled before a
    // test begins.
    list->UpdatePackTiles();
    scenario.Step();
    tutorial = &MainScreenTutorial::Build(list->gameObject());
  }
  ~MainScreenTutorialTest() override { MainMenuFeatures::Use(nullptr); }
  PackTile& FirstTile() const { return *list->PackTiles().front(); }
  MainScreenTutorial* tutorial = nullptr;
};

TEST_F(MainScreenTutorialTest, ItIsDueOnlyWhenNeitherTutorialWasShownAndTheRemoteSwitchIsOn) {
  struct Case {
    const char* remote;  // none: the default, off
    bool firstSeen;
    bool hintSeen;
    bool due;
  };
  // Only "true" with both flags clear is due. The last row shows that a value which is no boolean
  // counts as off.
  for (const Case& c :
       {Case{nullptr, false, false, false}, Case{nullptr, true, false, false},
        Case{nullptr, false, true, false}, Case{"true", false, false, true}, Case{"true", true, false, false},
        Case{"true", false, true, false}, Case{"true", true, true, false}, Case{"false", false, false, false},
        Case{"maybe", false, false, false}}) {
    SCOPED_TRACE(testing::Message() << (c.remote != nullptr ? c.remote : "default") << c.firstSeen
                                    << c.hintSeen);
    // A live remote value, as an activated fetch would bring it.
    std::map<std::string, services::ConfigDefault, std::less<>> remote;
    // The rows without a remote value stand first, so they run before any row has set the switch.
    if (c.remote != nullptr) {
      remote.emplace("need_show_main_screen_tutorial_on_first_start", std::string(c.remote));
    }
    services::FirebaseRemoteConfig::SetDefaultsAsync(remote);
    MainMenuFeatures::Use(std::make_shared<FirstTutorialSeen>(c.firstSeen));
    MainScreenTutorial::SetWasShown(c.hintSeen);
    EXPECT_EQ(MainScreenTutorial::NeedShowOnFirstStart(), c.due);
  }
  store->SetString(MainScreenTutorial::kShownKey, "1");
  EXPECT_FALSE(MainScreenTutorial::WasShown()) << "a flag of another type reads not shown";
}

TEST_F(MainScreenTutorialTest, PlayingTwiceEndsTheHintOnceAndMarksItShownAtItsStart) {
  int completed = 0;
  tutorial->Show(FirstTile(), [&completed] { ++completed; });
  // Checked before any time has passed: the mark is made when the hint appears, not when the
  // player completes it.
  EXPECT_TRUE(MainScreenTutorial::WasShown());
  EXPECT_TRUE(tutorial->gameObject().ActiveSelf());
  scenario.RunFor(0.5);
  FirstTile().OnPlayClickedEvent().Invoke();
  EXPECT_TRUE(tutorial->IsDisappearing());
  scenario.Step();
  // This press falls while the hint is still disappearing, the moment at which a second completion
  // could slip in.
  FirstTile().OnPlayClickedEvent().Invoke();
  scenario.RunFor(1);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(tutorial->gameObject().ActiveSelf());
  EXPECT_FALSE(tutorial->IsDisappearing());
  EXPECT_EQ(testing_support::SentEventPayloads("tutorial_complete").size(), 1U);
  FirstTile().OnPlayClickedEvent().Invoke();
  scenario.RunFor(1);
  EXPECT_EQ(completed, 1) << "the tile's listener went with the hint";
}

TEST_F(MainScreenTutorialTest, TheOverlayIgnoresClicksWhileOnlyTheFirstPackIsUnlocked) {
  tutorial->Show(FirstTile(), nullptr);
  scenario.RunFor(0.5);
  tutorial->OnClick();
  EXPECT_FALSE(tutorial->IsDisappearing());
  // Completing every level of the pack unlocks the next one, and the assertion below confirms it
  // before the same click is tried again.
  Progress({PacksDataManager::LevelsAmountOfPack(1)});
  ASSERT_NE(PacksDataManager::LastUnlockedPackIndex(), 0);
  tutorial->OnClick();
  EXPECT_TRUE(tutorial->IsDisappearing());
}

}  // namespace
}  // namespace shelltest
