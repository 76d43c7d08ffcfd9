// Screens and popups of the dialog framework: the back key reaches exactly one of them, never while touches
// are locked; popups show once-finished handlers, hide themselves, and a missing one changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NavigationGraph.h"
#include "engine/PopupDatabase.h"
#include "engine/PopupManager.h"
#include "engine/Scenario.h"
#include "engine/ScriptedInput.h"
#include "engine/View.h"
#include "shell/DialogUtil/BaseDialog.h"
#include "shell/DialogUtil/BasePopup.h"
#include "shell/TouchBlocker.h"

namespace {

using engine::VisibilityState;

// A popup class as the game writes them: a static Show through the generic show, and Instance.
class MessageDialog : public DialogUtil::BasePopup {
 public:
  // Set only by a show that succeeded, and overwritten by the next one, so a test that needs an
  // earlier popup copies the handle first.
  static engine::Handle<MessageDialog> Instance;
  // Two functions share the name ShowInternal: the template finds and builds the popup by name and
  // returns null on failure, the member without arguments is then called on the object. A null
  // result skips the block, so Instance keeps its former value.
  static void Show(std::function<void()> onShowingFinished = {}) {
    if (auto* shown = ShowInternal<MessageDialog>("MessagePopup", std::move(onShowingFinished))) {
      Instance = shown;
      shown->ShowInternal();
    }
  }
  std::string Name() const override { return "MessagePopup"; }
};
engine::Handle<MessageDialog> MessageDialog::Instance;

class ShopDialog : public DialogUtil::BasePopup {
 public:
  // Drops the returned pointer and keeps no Instance, so a test reaches this popup through
  // PopupManager.
  static void Show() { ShowInternal<ShopDialog>("ShopPopup"); }
  std::string Name() const override { return "ShopPopup"; }
};

// A screen that counts the back presses it receives.
class MainDialog : public DialogUtil::BaseDialog {
 public:
  int backPresses = 0;
  std::string Name() const override { return "Main"; }
  void OnBackPressed() override { ++backPresses; }
};

// Builds the smallest game that can show the behaviour: two popup templates, the screens Main and
// Game, and a graph that moves between them. Each test begins with Main fully visible and touches
// unlocked.
class DialogFrameworkTest : public ::testing::Test {
 protected:
  DialogFrameworkTest() {
    // The handle is static and outlives a test, so it is emptied before the next one can read it.
    MessageDialog::Instance.Reset();
    TouchBlocker::Create();
    engine::PopupDatabase::Register("MessagePopup",
                                    [](engine::GameObject& root) { root.AddComponent<MessageDialog>(); });
    engine::PopupDatabase::Register("ShopPopup",
                                    [](engine::GameObject& root) { root.AddComponent<ShopDialog>(); });
    for (const char* name : {"Main", "Game"}) {
      engine::GameObject& screen = engine::GameObject::Create(name);
      screen.AddComponent<engine::View>("Popups", name);
      // Only Main gets a dialog component; Game is a bare view, so no screen counts back presses
      // while it is the one visible. The std::string makes this a comparison of text and not of
      // pointers.
      if (std::string(name) == "Main") {
        main_ = &screen.AddComponent<MainDialog>();
      }
    }
    // The graph takes the name that BaseDialog declares for its controller. Each node names a
    // screen, and its pair must match the category and name given to that screen's View.
    auto& graph = engine::GameObject::Create("Graph").AddComponent<engine::NavigationGraph>(
        std::string(DialogUtil::BaseDialog::ControllerName));
    graph.AddNode("Main", {{"Popups", "Main"}});
    graph.AddNode("Game", {{"Popups", "Game"}});
    DialogUtil::BaseDialog::ShowInternal("Main");
    Settle();
  }

  // Lets every transition end and the touch blocker drop.
  void Settle() { run_.RunFor(1.0); }
  // The key takes effect in the frame stepped here, so callers can check the result at once,
  // before a transition has ended.
  void Back() {
    engine::ScriptedInput::Key(engine::KeyCode::Escape);
    run_.Step();
  }
  static engine::Popup* Top() { return engine::PopupManager::LastShownPopup(); }

  // Constructed before the constructor's body runs, so the run already exists when the objects
  // above are created.
  engine::Scenario run_;
  MainDialog* main_ = nullptr;
};

// Back is pressed in three states. During the show it is ignored, with the popup fully visible it
// starts the hide, and after the popup is gone it reaches the screen. The counter of main_ stays 0
// until that third press.
TEST_F(DialogFrameworkTest, BackDuringAPopupsShowDoesNothingAndOnceShownHidesIt) {
  MessageDialog::Show();
  // A handle turns false when its popup is destroyed, so it can still be asked after the hide has
  // ended.
  engine::Handle<engine::Popup> popup = MessageDialog::Instance->popup();
  run_.Step(3);
  EXPECT_TRUE(TouchBlocker::IsLocked()) << "an animating popup blocks touches";
  Back();
  EXPECT_EQ(popup->Visibility(), VisibilityState::Showing);
  EXPECT_EQ(main_->backPresses, 0) << "the screen is not reached while a popup is shown";

  Settle();
  Back();
  EXPECT_EQ(popup->Visibility(), VisibilityState::Hiding);
  EXPECT_EQ(main_->backPresses, 0);
  Settle();
  EXPECT_FALSE(popup);
  Back();
  EXPECT_EQ(main_->backPresses, 1) << "with no popup shown the back key reaches the screen";
}

TEST_F(DialogFrameworkTest, BackHidesOnlyThePopupShownLast) {
  ShopDialog::Show();
  Settle();
  MessageDialog::Show();
  Settle();
  // The shop was shown first and so stands at the front of the live popups.
  engine::Handle<engine::Popup> shop = engine::PopupManager::LivePopups().front();
  engine::Handle<engine::Popup> message = MessageDialog::Instance->popup();

  Back();
  EXPECT_EQ(message->Visibility(), VisibilityState::Hiding);
  EXPECT_EQ(shop->Visibility(), VisibilityState::Visible);
  // The hiding popup no longer counts as the last shown, even though its transition is still
  // running.
  EXPECT_EQ(Top(), shop.Get());
  Back();
  EXPECT_EQ(shop->Visibility(), VisibilityState::Visible) << "the hiding popup still locks touches";
  EXPECT_EQ(main_->backPresses, 0) << "and the screen is not reached";
  Settle();
  Back();
  EXPECT_EQ(shop->Visibility(), VisibilityState::Hiding);
}

TEST_F(DialogFrameworkTest, BackIsIgnoredWhileAnyoneHoldsTheTouchBlocker) {
  TouchBlocker::RequestDisable(0.5F);
  Back();
  EXPECT_EQ(main_->backPresses, 0);
  // Just longer than the half second requested above, so the lock has run out by itself.
  run_.RunFor(0.6);
  Back();
  EXPECT_EQ(main_->backPresses, 1);

  DialogUtil::BaseDialog::ShowInternal("Game");
  Back();
  EXPECT_EQ(main_->backPresses, 1) << "a screen animating away locks touches";
  Settle();
  EXPECT_FALSE(main_->IsVisible());
  // No transition is left to lock touches here, so it is the screen's own visibility that keeps
  // the key away.
  Back();
  EXPECT_EQ(main_->backPresses, 1) << "a hidden screen gets no back key";
}

TEST_F(DialogFrameworkTest, ClosingAPopupClosesThatObjectNotAnEarlierOneOfTheSameName) {
  MessageDialog::Show();
  Settle();
  // Copied because the second Show overwrites Instance. Both popups bear the same name, so closing
  // by name could hit the wrong one.
  engine::Handle<MessageDialog> first = MessageDialog::Instance;
  MessageDialog::Show();
  Settle();
  engine::Handle<MessageDialog> second = MessageDialog::Instance;
  ASSERT_NE(first.Get(), second.Get()) << "two shows make two popup objects";

  second->HideInternal();
  Settle();
  EXPECT_FALSE(second);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->popup()->Visibility(), VisibilityState::Visible);
  EXPECT_FALSE(first->IsNotVisible());
}

TEST_F(DialogFrameworkTest, AMissingPopupLeavesInstanceUnchangedAndIsLogged) {
  MessageDialog::Show();
  engine::Handle<MessageDialog> shown = MessageDialog::Instance;
  // This name is found, but its template adds no MessageDialog, so the show fails at a later point
  // than for the name that was never registered.
  engine::PopupDatabase::Register("Broken", [](engine::GameObject&) {});

  engine::LogCapture log;
  EXPECT_EQ(DialogUtil::BasePopup::ShowInternal<MessageDialog>("Missing"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "popup with Missing not found!"));
  EXPECT_EQ(DialogUtil::BasePopup::ShowInternal<MessageDialog>("Broken"), nullptr)
      << "a template without the class's component gives nothing either";
  EXPECT_EQ(MessageDialog::Instance.Get(), shown.Get());
}

// The callback belongs to one show: not yet called after the first frame, called once when the
// transition ends, and not called again on a later show.
TEST_F(DialogFrameworkTest, OnShowingFinishedRunsOnceAfterTheShowTransition) {
  int finished = 0;
  MessageDialog::Show([&finished] { ++finished; });
  engine::Handle<engine::Popup> popup = MessageDialog::Instance->popup();
  run_.Step();
  EXPECT_EQ(finished, 0);
  Settle();
  EXPECT_EQ(finished, 1);

  popup->Hide();
  // Two frames leave the hide unfinished. A hide that runs to its end destroys the popup, and
  // there would be no object to show again.
  run_.Step(2);
  popup->Show();
  Settle();
  EXPECT_EQ(finished, 1) << "not again when the same popup object is shown later";
}

TEST_F(DialogFrameworkTest, ShowsSendScreenHitsAndScreensHideTheirOwnView) {
  MessageDialog::Show();
  // Checked before a frame has passed: the screen hit is sent by the show call itself, not at the
  // end of the transition.
  EXPECT_EQ(AndroidIosFirebaseAnalyticsManager::LastScreenName(), "MessagePopup");

  EXPECT_TRUE(main_->IsVisible());
  main_->HideInternal();
  EXPECT_EQ(engine::View::FindView("Popups", "Main")->Visibility(), VisibilityState::Hiding);
  EXPECT_TRUE(main_->IsVisible()) << "a hiding screen still counts as visible";
  Settle();
  EXPECT_FALSE(main_->IsVisible());
}

}  // namespace
