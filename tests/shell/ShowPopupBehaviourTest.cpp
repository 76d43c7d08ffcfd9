// Popups a scene shows from its own data: entries by index, their texts, one queued popup at a time, and
// hides by name that reach the popup shown last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/PopupDatabase.h"
#include "engine/Widgets.h"
#include "shell/Dialogs/PopupFixture.h"
#include "shell/ShowPopupBehaviour.h"

namespace shelltest {
namespace {

using engine::VisibilityState;

// Shows popups through ShowPopupBehaviour and checks which ones appear, with what texts, and which
// one a hide reaches. The fixture registers one popup template and gives the behaviour two
// entries, one of them without a popup name. The tests show popups by index or by name, let the
// popups settle, and then look at the visibility of the popups that are left.
class ShowPopupBehaviourTest : public PopupFixture {
 protected:
  ShowPopupBehaviourTest() {
    engine::PopupDatabase::Register("NoticePopup", [](engine::GameObject& root) {
      // The template's own texts differ from those in the entries, so a test can tell whether a
      // label was replaced.
      engine::Widgets::CreateText(root, "Title", "template title");
      engine::Widgets::CreateText(root, "Message", "template message");
    });
    behaviour = &engine::GameObject::Create("Scene").AddComponent<ShowPopupBehaviour>();
    behaviour->popupsData = {{"NoticePopup", "Hello", "First notice"}, {"", "No name", ""}};
  }
  static std::string Label(const engine::Popup& popup, const std::string& name) {
    return Child(popup.gameObject(), name).GetComponent<engine::Text>()->GetText();
  }
  ShowPopupBehaviour* behaviour = nullptr;
};

TEST_F(ShowPopupBehaviourTest, AnEntryShowsItsTemplateWithItsTextsAndBadIndicesShowNothing) {
  // Covers an index below the list, the entry that names no popup, and an index one past the end.
  for (int index : {-1, 1, 2}) {
    behaviour->ShowPopup(index);
  }
  Settle();
  EXPECT_TRUE(engine::PopupManager::LivePopups().empty());

  behaviour->ShowPopup(0);
  Settle();
  engine::Popup* popup = behaviour->LastPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Visibility(), VisibilityState::Visible);
  EXPECT_EQ(Label(*popup, "Title"), "Hello");
  EXPECT_EQ(Label(*popup, "Message"), "First notice");
}

TEST_F(ShowPopupBehaviourTest, QueuedPopupsShowOneAtATime) {
  behaviour->ShowPopup("NoticePopup", "one", "");
  // Held by handle, because this popup is destroyed later and the handle then tests as false where
  // a raw pointer would dangle.
  engine::Handle<engine::Popup> first = behaviour->LastPopup();
  behaviour->ShowQueuedPopup("NoticePopup");
  Settle();
  ASSERT_EQ(engine::PopupManager::LivePopups().size(), 2U);
  engine::Handle<engine::Popup> second = engine::PopupManager::LivePopups()[1];
  EXPECT_EQ(first->Visibility(), VisibilityState::Visible);
  EXPECT_EQ(second->Visibility(), VisibilityState::NotVisible) << "waits for the one before it";
  EXPECT_EQ(Label(*second, "Title"), "template title");

  // Hiding the first popup frees the place, and the waiting one appears without another call.
  behaviour->HidePopup();
  Settle();
  EXPECT_FALSE(first);
  EXPECT_EQ(second->Visibility(), VisibilityState::Visible);
}

// Both popups are requested and hidden before anything settles. The call without a name and the
// one with a name together account for the two, so none is left to show afterwards.
TEST_F(ShowPopupBehaviourTest, HidingAWaitingPopupKeepsItFromEverShowing) {
  behaviour->ShowQueuedPopup("NoticePopup");
  behaviour->ShowPopup("NoticePopup", "waiting", "");
  engine::Handle<engine::Popup> waiting = behaviour->LastPopup();
  behaviour->HidePopup();
  behaviour->HidePopup("NoticePopup");
  Settle();
  EXPECT_FALSE(waiting);
  EXPECT_TRUE(engine::PopupManager::LivePopups().empty());
}

TEST_F(ShowPopupBehaviourTest, HideByNameHidesThePopupOfThatNameShownLast) {
  // Obtained from the manager directly, so two popups share a name and the behaviour has shown
  // just one of them.
  engine::Popup* under = engine::PopupManager::GetPopup("NoticePopup");
  under->Show();
  Settle();
  behaviour->ShowPopup("NoticePopup", "over", "");
  Settle();
  ASSERT_EQ(behaviour->LastPopup()->Visibility(), VisibilityState::Visible);

  behaviour->HidePopup("NoticePopup");
  // Checked without settling, while the hide is still under way.
  EXPECT_EQ(behaviour->LastPopup()->Visibility(), VisibilityState::Hiding);
  EXPECT_EQ(under->Visibility(), VisibilityState::Visible);
  // A name that matches no popup must leave the remaining one alone.
  behaviour->HidePopup("OtherPopup");
  Settle();
  EXPECT_EQ(under->Visibility(), VisibilityState::Visible);
}

}  // namespace
}  // namespace shelltest
