// Pulling an element toward another, lifting an element above the interface and back, and scrolling a list
// to an item.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Scenario.h"
#include "engine/ScrollRect.h"
#include "shell/CanvasPrioritizer.h"
#include "shell/PositionConstraint.h"
#include "shell/ScrollRectEnsureVisible.h"

namespace {

using engine::Vector2;

// The weight is held between 0 and 1 and the position is taken on the line from the start to the
// source: 0.25 gives 100 + 0.25 * 200 = 150 across and 100 + 0.25 * 400 = 200 up. One flower runs
// through the cases in turn, so -1 after 2 has to bring it back from the pot to (100, 100). That
// works only if the start is remembered; pulling from the current position would leave it at the
// pot.
TEST(PositionConstraintTest, TheWeightPullsFromTheStartTowardTheSourceAndIsHeldInRange) {
  engine::Scenario run;
  engine::RectTransform& flower = engine::RectTransform::Of(engine::GameObject::Create("Flower"));
  engine::RectTransform& pot = engine::RectTransform::Of(engine::GameObject::Create("Pot"));
  // Both positions are set before the constraint is added, so the start it measures from is (100,
  // 100).
  flower.SetPosition({100, 100});
  pot.SetPosition({300, 500});
  auto& constraint = flower.gameObject().AddComponent<PositionConstraint>();
  constraint.SetSource(&pot);
  const float cases[][3] = {{0.5F, 200, 300}, {2, 300, 500}, {-1, 100, 100}, {0.25F, 150, 200}};
  for (const auto& c : cases) {
    constraint.weight = c[0];
    // The constraint moves the flower as part of a frame, so a changed weight shows after a step.
    run.Step();
    EXPECT_EQ(flower.Position(), (Vector2{c[1], c[2]})) << c[0];
  }
}

// The overlay covers the canvas on a nested canvas of order 5 and the hint lies under it, so the
// object hit first at the hint's centre tells which of the two is in front. The tests lift the
// hint to 6, one above the overlay.
class CanvasPrioritizerTest : public ::testing::Test {
 protected:
  CanvasPrioritizerTest() {
    engine::GameObject& root = engine::GameObject::Create("Canvas");
    root.AddComponent<engine::Canvas>();
    overlay_ = &engine::GameObject::Create("Overlay", &root);
    engine::RectTransform::Of(*overlay_).Stretch();
    // Without the override the nested canvas would not sort by its own order, and the hint, a
    // later sibling, would be drawn over the overlay from the start.
    overlay_->AddComponent<engine::Canvas>().SetOverrideSorting(true);
    overlay_->GetComponent<engine::Canvas>()->SetSortingOrder(5);
    overlay_->AddComponent<engine::Image>();
    hint_ = &engine::GameObject::Create("Hint", &root);
    engine::RectTransform::Of(*hint_).Place({0.5F, 0.5F}, {0, 0}, {200, 200});
    hint_->AddComponent<engine::Image>();
    button_ = &hint_->AddComponent<engine::Button>();
    // As a child with an image the badge is drawn over the hint, so it is the first hit once the
    // hint is in front.
    badge_ = &engine::GameObject::Create("Badge", hint_);
    badge_->AddComponent<engine::Image>();
  }

  // Hits are listed front to back, so the first one is the topmost object. The answer is null when
  // nothing at that point takes raycasts.
  engine::GameObject* TopmostAtHint() {
    std::vector<engine::RaycastResult> hits =
        engine::EventSystem::RaycastAll(engine::RectTransform::Of(*hint_).Position());
    return hits.empty() ? nullptr : hits.front().gameObject;
  }

  // Declared before the pointers and built before the constructor's body runs, so the scenario is
  // there when the first object is created.
  engine::Scenario run_;
  engine::GameObject* overlay_ = nullptr;
  engine::GameObject* hint_ = nullptr;
  engine::Button* button_ = nullptr;
  engine::GameObject* badge_ = nullptr;
};

TEST_F(CanvasPrioritizerTest, ALiftedElementRisesAboveTheOverlayAndComesBackDown) {
  EXPECT_EQ(TopmostAtHint(), overlay_);
  auto& lift = hint_->AddComponent<CanvasPrioritizer>();
  lift.PrioritizeCanvasSorting(6);
  // Hits are read after a full frame, once the new canvas and its order have taken part in it.
  run_.Step();
  EXPECT_EQ(TopmostAtHint(), badge_) << "the hint and its children are drawn and hit above the overlay";
  // The lift also switches off the hint's own button, so a raised element cannot be pressed; the
  // reset has to switch it on again.
  EXPECT_FALSE(button_->Enabled());

  lift.ResetCanvasSortingToDefault();
  run_.Step();
  EXPECT_EQ(TopmostAtHint(), overlay_);
  EXPECT_TRUE(button_->Enabled());
  // The reset lowers the hint by switching off the override on the canvas the lift added, not by
  // removing that canvas.
  ASSERT_NE(hint_->GetComponent<engine::Canvas>(), nullptr) << "the added canvas stays";
  EXPECT_FALSE(hint_->GetComponent<engine::Canvas>()->OverrideSorting());
}

// An element that already has a canvas is lifted through that one. The reset does not put back
// what was there before: override on with order 3 becomes override off with order 0, so a caller
// that needs its old sorting must set it again.
TEST_F(CanvasPrioritizerTest, AnOwnCanvasOnlyChangesItsSortingAndIsResetToZero) {
  auto& own = hint_->AddComponent<engine::Canvas>();
  own.SetOverrideSorting(true);
  own.SetSortingOrder(3);
  auto& lift = hint_->AddComponent<CanvasPrioritizer>();
  lift.PrioritizeCanvasSorting(6);
  // A second canvas on the same object would leave two orders to choose from, so the existing one
  // has to be reused.
  EXPECT_EQ(hint_->GetComponents<engine::Canvas>().size(), 1u);
  EXPECT_EQ(own.SortingOrder(), 6);
  lift.ResetCanvasSortingToDefault();
  EXPECT_FALSE(own.OverrideSorting()) << "even though it was on before";
  EXPECT_EQ(own.SortingOrder(), 0);
}

TEST_F(CanvasPrioritizerTest, RaycastsCanBeDisabledAndSkippedObjectsStayAtTheBaseOrder) {
  auto& lift = hint_->AddComponent<CanvasPrioritizer>();
  // These three settings are made before the lift, which is the call that acts on them.
  lift.DisableRaycasts();
  lift.SetSkipObjects(true);
  lift.SetObjectsToSkip({badge_});
  lift.PrioritizeCanvasSorting(6);
  run_.Step();
  EXPECT_EQ(TopmostAtHint(), overlay_) << "a lifted element without hit tests lets touches reach the overlay";
  // A skipped child is held back by a prioritizer and a canvas of its own at order 0; otherwise it
  // would rise with its parent to 6.
  ASSERT_NE(badge_->GetComponent<CanvasPrioritizer>(), nullptr);
  EXPECT_EQ(badge_->GetComponent<engine::Canvas>()->SortingOrder(), 0);

  lift.ResetCanvasSortingToDefault();
  // The child's prioritizer is looked for after a frame, since a destroyed component goes away at
  // the end of one.
  run_.Step();
  EXPECT_EQ(badge_->GetComponent<CanvasPrioritizer>(), nullptr);
  EXPECT_EQ(TopmostAtHint(), overlay_);
  // With the overlay in place the hint would be covered whether or not it takes hits again, so the
  // overlay is removed before that is checked.
  engine::Destroy(*overlay_);
  run_.Step();
  EXPECT_EQ(TopmostAtHint(), badge_) << "hit tests are back";
}

// A window 1000 wide shows part of a row 4000 wide. Both are centred, so the row's left edge
// starts 2000 left of the middle and item i starts at -1900 + 200 * i from it: item 0 at -1900,
// item 15 at 1100. The window reaches from -500 to 500.
class ScrollRectEnsureVisibleTest : public ::testing::Test {
 protected:
  ScrollRectEnsureVisibleTest() {
    engine::GameObject& root = engine::GameObject::Create("Canvas");
    root.AddComponent<engine::Canvas>();
    engine::GameObject& view = engine::GameObject::Create("List", &root);
    engine::RectTransform::Of(view).Place({0.5F, 0.5F}, {0, 0}, {1000, 300});
    engine::GameObject& content = engine::GameObject::Create("Content", &view);
    content_ = &engine::RectTransform::Of(content);
    content_->Place({0.5F, 0.5F}, {0, 0}, {4000, 300});
    for (int i = 0; i < 20; ++i) {
      engine::GameObject& item = engine::GameObject::Create("Item", &content);
      // The anchor is the middle of the content's left edge, so the items keep their spacing while
      // the content is scrolled.
      engine::RectTransform::Of(item).Place({0, 0.5F}, {100.0F + 200.0F * i, 0}, {180, 180});
      items_.push_back(&engine::RectTransform::Of(item));
    }
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetContent(content_);
    scroll.SetHorizontal(true);
    ensure_ = &view.AddComponent<ScrollRectEnsureVisible>();
  }

  // 540 is the horizontal centre of the canvas, where the list is placed, so the result is in the
  // same measure as the window's edges at -500 and 500.
  float ItemOffsetFromCentre(int i) const { return items_[i]->Position().x - 540; }

  engine::Scenario run_;
  engine::RectTransform* content_ = nullptr;
  std::vector<engine::RectTransform*> items_;
  ScrollRectEnsureVisible* ensure_ = nullptr;
};

TEST_F(ScrollRectEnsureVisibleTest, AnItemOutsideTheWindowIsBroughtToItsEdgeWithThePadding) {
  ensure_->SetSnap(true);
  ensure_->SetScrollToPadding(100);
  ensure_->MoveToItem(*items_[15]);
  run_.Step();
  // Item 15 starts at 1100, right of the window, so the content moves 700 to the left and the item
  // stops at 400.
  EXPECT_NEAR(ItemOffsetFromCentre(15), 500 - 100, 1e-2F) << "its centre lands the padding inside the edge";

  const Vector2 before = content_->Position();
  // Item 14 is 200 to the left of item 15, at 200 from the centre, and so already in view.
  ensure_->MoveToItem(*items_[14]);
  run_.Step();
  EXPECT_EQ(content_->Position(), before) << "an item inside the window moves nothing";
}

TEST_F(ScrollRectEnsureVisibleTest, WithoutSnapTheContentIsTweenedThere) {
  ensure_->MoveToItem(*items_[0]);
  run_.Step();
  // The first step ends with the item where it began; movement shows from the next frame on.
  EXPECT_NEAR(ItemOffsetFromCentre(0), -1900, 1e-2F) << "the tween starts at the end of the frame";
  run_.Step(3);
  // After three more frames the item must be between its start and its goal, which tells a tween
  // from a jump.
  EXPECT_GT(ItemOffsetFromCentre(0), -1900);
  EXPECT_LT(ItemOffsetFromCentre(0), -500);
  run_.RunFor(0.3);
  // No padding was set here, so the item's centre stops right on the left edge, at -500.
  EXPECT_NEAR(ItemOffsetFromCentre(0), -500, 1e-2F);
}

}  // namespace
