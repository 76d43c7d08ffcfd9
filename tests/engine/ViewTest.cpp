// Views shown and hidden through their transitions, found by category and name, and driven by a navigation
// graph.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NavigationGraph.h"
#include "engine/RectTransform.h"
#include "engine/Scenario.h"
#include "engine/Time.h"
#include "engine/View.h"

namespace engine {
namespace {

// Takes views through NotVisible, Showing, Visible and Hiding, and checks the events raised and
// the CanvasGroup that a fade changes. MakeView files each view under the category "Screens" and
// its object's name, the pair by which FindView, ShowView and the graph's nodes reach it. Tests
// move transitions on by stepping their Scenario, so a check directly after Show or Hide sees the
// transition just begun. The graph tests use three views and two nodes that share one of them.
View& MakeView(const std::string& name, VisibilityState initial = VisibilityState::NotVisible) {
  GameObject& object = GameObject::Create(name);
  return object.AddComponent<View>("Screens", name, initial);
}

// Every event of the view, in order, as "ShowStarted" and so on.
std::vector<std::string>& RecordEvents(View& view, std::vector<std::string>& events) {
  // The callbacks keep a reference to the caller's list, so the list must still exist whenever the
  // view raises an event.
  view.OnShowStarted().Subscribe(view, [&events] { events.push_back("ShowStarted"); });
  view.OnShowFinished().Subscribe(view, [&events] { events.push_back("ShowFinished"); });
  view.OnHideStarted().Subscribe(view, [&events] { events.push_back("HideStarted"); });
  view.OnHideFinished().Subscribe(view, [&events] { events.push_back("HideFinished"); });
  return events;
}

TEST(ViewTest, AShowRunsItsTransitionOnRealTimeAndRaisesEachEventOnce) {
  Scenario run;
  View& view = MakeView("Main");
  view.SetShowTransition({TransitionKind::Fade, 0.5, Ease::Linear});
  std::vector<std::string> events;
  RecordEvents(view, events);
  auto& group = *view.GetComponent<CanvasGroup>();
  EXPECT_EQ(group.Alpha(), 0) << "a view made hidden is invisible";
  EXPECT_FALSE(group.BlocksRaycasts()) << "and lets clicks through";

  view.Show();
  EXPECT_EQ(view.Visibility(), VisibilityState::Showing);
  EXPECT_TRUE(view.IsAnimating());
  EXPECT_EQ(events, (std::vector<std::string>{"ShowStarted"}));

  Time::SetTimeScale(0);  // a paused game still animates its interface
  run.RunFor(0.25);
  EXPECT_EQ(view.Visibility(), VisibilityState::Showing);
  // Half of the 0.5 seconds has passed, so a linear fade is near 0.5; the wide bounds leave room
  // for the exact frame.
  EXPECT_GT(group.Alpha(), 0.3F);
  EXPECT_LT(group.Alpha(), 0.7F);

  // 0.25 and 0.3 make 0.55 seconds, just past the length of 0.5.
  run.RunFor(0.3);
  EXPECT_EQ(view.Visibility(), VisibilityState::Visible);
  EXPECT_EQ(group.Alpha(), 1);
  EXPECT_TRUE(group.BlocksRaycasts());
  // More frames after the end would show a ShowFinished that was raised again on each step.
  run.Step(5);
  EXPECT_EQ(events, (std::vector<std::string>{"ShowStarted", "ShowFinished"}));
}

TEST(ViewTest, InstantChangesAndTransitionsOfNoLengthFinishBeforeReturning) {
  Scenario run;
  View& view = MakeView("Main");
  std::vector<std::string> events;
  RecordEvents(view, events);

  view.Show(true);
  EXPECT_EQ(view.Visibility(), VisibilityState::Visible);
  // The kind None outweighs the length of 1.0: the hide below is over without a single step.
  view.SetHideTransition({TransitionKind::None, 1.0, Ease::Linear});
  view.Hide();
  EXPECT_EQ(view.Visibility(), VisibilityState::NotVisible);
  EXPECT_EQ(events, (std::vector<std::string>{"ShowStarted", "ShowFinished", "HideStarted", "HideFinished"}));
  EXPECT_TRUE(view.gameObject().ActiveSelf()) << "a hidden view stays in the scene and keeps running";
}

TEST(ViewTest, AShowDuringAHideTurnsBackWithoutFinishingTheHide) {
  Scenario run;
  View& view = MakeView("Main", VisibilityState::Visible);
  view.SetHideTransition({TransitionKind::Fade, 0.5, Ease::Linear});
  view.SetShowTransition({TransitionKind::Fade, 0.5, Ease::Linear});
  std::vector<std::string> events;
  RecordEvents(view, events);

  view.Hide();
  run.RunFor(0.25);
  // The fade is about half done here; a show that began again from 0 would fall below this value
  // in the next frame.
  const float halfway = view.GetComponent<CanvasGroup>()->Alpha();
  view.Show();
  EXPECT_EQ(view.Visibility(), VisibilityState::Showing);
  run.Step();
  EXPECT_GE(view.GetComponent<CanvasGroup>()->Alpha(), halfway) << "it turns back from where the hide got to";
  run.RunFor(1.0);
  EXPECT_EQ(view.Visibility(), VisibilityState::Visible);
  // There is no HideFinished: a hide that is cut short does not report an end, so code waiting for
  // that event must allow for a show instead.
  EXPECT_EQ(events, (std::vector<std::string>{"HideStarted", "ShowStarted", "ShowFinished"}));
}

TEST(ViewTest, ViewsAreFoundByCategoryAndNameAndAMissingOneIsWarnedAbout) {
  Scenario run;
  View& main = MakeView("Main");
  // The same name in another category must not be mistaken for the view looked up below.
  GameObject::Create("Other").AddComponent<View>("Panels", "Main");
  EXPECT_EQ(View::FindView("Screens", "Main"), &main);
  EXPECT_EQ(View::FindView("Screens", "Game"), nullptr);

  EXPECT_TRUE(View::ShowView("Screens", "Main", true));
  EXPECT_EQ(main.Visibility(), VisibilityState::Visible);
  LogCapture log;
  EXPECT_FALSE(View::HideView("Screens", "Game"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no view named 'Game' in category 'Screens'"));
}

class NavigationGraphTest : public ::testing::Test {
 protected:
  NavigationGraphTest() {
    for (const char* name : {"Main", "Game", "Counters"}) {
      // The hide takes 0.2 seconds so that a test can see Hiding right after a change of node,
      // before it steps.
      MakeView(name).SetHideTransition({TransitionKind::Fade, 0.2, Ease::Linear});
    }
    // "Controller" is the name that Find looks for; the object's own name, "Graph", plays no part
    // in it.
    graph_ = &GameObject::Create("Graph").AddComponent<NavigationGraph>("Controller");
    graph_->AddNode("Main", {{"Screens", "Main"}, {"Screens", "Counters"}});
    graph_->AddNode("Game", {{"Screens", "Game"}, {"Screens", "Counters"}});
  }

  // The result of FindView is used unchecked, so the name must be one of the three views made
  // above.
  static VisibilityState Of(const char* name) { return View::FindView("Screens", name)->Visibility(); }

  // As a member, the Scenario exists before the constructor's body creates its objects.
  Scenario run_;
  NavigationGraph* graph_ = nullptr;
};

TEST_F(NavigationGraphTest, EnteringANodeShowsItsViewsAndHidesOnlyThoseTheNewNodeLacks) {
  EXPECT_EQ(NavigationGraph::Find("Controller"), graph_);
  ASSERT_TRUE(graph_->GoToNodeByName("Main"));
  run_.RunFor(1.0);
  EXPECT_EQ(Of("Main"), VisibilityState::Visible);
  EXPECT_EQ(Of("Game"), VisibilityState::NotVisible);

  // From {Main, Counters} to {Game, Counters}: Main is only in the old node and hides, Game is
  // only in the new one and shows, Counters is in both.
  ASSERT_TRUE(graph_->GoToNodeByName("Game"));
  EXPECT_EQ(graph_->CurrentNodeName(), "Game");
  EXPECT_EQ(Of("Main"), VisibilityState::Hiding);
  EXPECT_EQ(Of("Game"), VisibilityState::Showing);
  EXPECT_EQ(Of("Counters"), VisibilityState::Visible) << "a view of both nodes stays as it is";
  run_.RunFor(1.0);
  EXPECT_EQ(Of("Main"), VisibilityState::NotVisible);
  EXPECT_EQ(Of("Game"), VisibilityState::Visible);
}

TEST_F(NavigationGraphTest, AnUnknownNodeOrADuplicateIsAnErrorThatChangesNothing) {
  graph_->GoToNodeByName("Main");
  LogCapture log;
  EXPECT_FALSE(graph_->GoToNodeByName("Calendar"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no node named 'Calendar'"));
  EXPECT_EQ(graph_->CurrentNodeName(), "Main");
  // No frame has run since the first node was entered, so its view is still Showing; the failed
  // move neither hid it nor finished it.
  EXPECT_EQ(Of("Main"), VisibilityState::Showing);

  // The empty view list must not replace the views of the existing node.
  EXPECT_FALSE(graph_->AddNode("Main", {}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "already has a node named 'Main'"));
  EXPECT_EQ(NavigationGraph::Find("Other"), nullptr);
}

}  // namespace
}  // namespace engine
