// The inverted column: the last child on top, the bottom padding above it, sizes and scales; and the platform
// markers that hide their objects.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/LayoutUtility.h"
#include "engine/RectTransform.h"
#include "engine/Scenario.h"
#include "engine/Templates.h"
#include "shell/InvertedVerticalLayoutGroup.h"
#include "shell/PlatformMarkers.h"
#include "shell/WebGLUIElementsSwitcher.h"

namespace {

// An element's top edge, bottom edge, left edge and width, measured from the group's top-left corner.
struct Placed {
  // Both edges are distances downward from the group's top, so within one element the bottom is
  // the larger number.
  float top;
  float bottom;
  float left;
  float width;
};

class InvertedLayoutTest : public ::testing::Test {
 protected:
  InvertedLayoutTest() {
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& column = engine::GameObject::Create("Column", &canvas);
    group_ = &column.AddComponent<InvertedVerticalLayoutGroup>();
    // The four paddings all differ, so swapping any two of them would show in a measured edge.
    group_->SetPadding({30, 50, 10, 40});  // left, right, top, bottom
    group_->SetSpacing(20);
    for (const char* name : {"A", "B", "C"}) {
      engine::GameObject& child = engine::GameObject::Create(name, &column);
      child.AddComponent<engine::LayoutElement>().SetPreferred(200, 100);
      children_.push_back(&engine::RectTransform::Of(child));
    }
  }

  // Sizes the column, lays it out at once and measures one child, given by its order of creation.
  // Every call does all of this again, so calls for different children agree only when they pass
  // the same height.
  Placed Of(int child, float groupHeight) {
    engine::RectTransform::Of(group_->gameObject()).Place({0.5F, 0.5F}, {0, 0}, {600, groupHeight});
    engine::LayoutUtility::ForceRebuildLayoutImmediate();
    const auto group = engine::RectTransform::Of(group_->gameObject()).GetWorldCorners();
    const auto corners = children_[child]->GetWorldCorners();
    // Corners run from the lower left clockwise: 0 lower left, 1 upper left, 2 upper right. World
    // heights grow upward, so subtracting a child's edge from the group's top gives a distance
    // downward.
    return {group[1].y - corners[1].y, group[1].y - corners[0].y, corners[0].x - group[0].x,
            corners[2].x - corners[1].x};
  }

  engine::Scenario run_;
  InvertedVerticalLayoutGroup* group_ = nullptr;
  std::vector<engine::RectTransform*> children_;
};

TEST_F(InvertedLayoutTest, TheLastChildSitsOnTopBelowTheBottomPaddingAndTheFirstEndsLowest) {
  // Without expansion the children keep their preferred height of 100, and the column at its
  // preferred 390 has no room to spare.
  group_->SetChildForceExpandHeight(false);
  const float preferred = 10 + 40 + 3 * 100 + 2 * 20;
  const Placed c = Of(2, preferred);
  const Placed b = Of(1, preferred);
  const Placed a = Of(0, preferred);
  // From the top: C from 40 to 140, B from 160 to 260, A from 280 to 380, which leaves the 10 of
  // the top padding below A.
  EXPECT_NEAR(c.top, 40, 1e-3F);
  EXPECT_NEAR(b.top, c.bottom + 20, 1e-3F);
  EXPECT_NEAR(a.top, b.bottom + 20, 1e-3F);
  EXPECT_NEAR(a.bottom, preferred - 10, 1e-3F) << "the top padding ends up at the bottom";
  // Axis 1 is the height. Reversing the order does not change the sum.
  EXPECT_NEAR(group_->PreferredSize(1), preferred, 1e-3F);
  EXPECT_NEAR(a.left, 30, 1e-3F);
  // 600 less the paddings 30 and 50; the preferred width of 200 gives way to the expansion.
  EXPECT_NEAR(a.width, 520, 1e-3F) << "expanded across to the inner width";
}

TEST_F(InvertedLayoutTest, FlexibleChildrenShareTheSpareRoomInReverseOrder) {
  const Placed c = Of(2, 1000);
  const Placed a = Of(0, 1000);
  // Height expansion is left on here. The column is 610 taller than its preferred 390, and a third
  // of that makes each child about 303.3 high.
  const float each = 100 + (1000 - 390) / 3.0F;
  EXPECT_NEAR(c.top, 40, 1e-2F);
  EXPECT_NEAR(c.bottom - c.top, each, 1e-2F);
  EXPECT_NEAR(a.bottom, 990, 1e-2F);
}

TEST_F(InvertedLayoutTest, ScaledChildrenTakeTheirScaledRoom) {
  group_->SetChildForceExpandHeight(false);
  // With this on, a child counts with its height times its scale: 100 * 0.5 = 50, for a preferred
  // height of 240.
  group_->SetChildScaleHeight(true);
  for (engine::RectTransform* child : children_) {
    child->SetLocalScale({1, 0.5F});
  }
  const float preferred = 10 + 40 + 3 * 50 + 2 * 20;
  const Placed c = Of(2, preferred);
  const Placed b = Of(1, preferred);
  EXPECT_NEAR(group_->PreferredSize(1), preferred, 1e-3F);
  EXPECT_NEAR(c.top, 40, 1e-3F);
  EXPECT_NEAR(c.bottom - c.top, 50, 1e-3F) << "a child of height 100 at half scale";
  // C ends at 40 + 50 = 90 and the spacing of 20 follows. Reserving the unscaled 100 would put B
  // at 160.
  EXPECT_NEAR(b.top, 110, 1e-3F);
}

TEST(PlatformMarkersTest, EditorAndIosObjectsAndSwitchedOffItemsAreHiddenWhenCreated) {
  engine::Scenario run;
  // The objects are built inside a template so that the markers act as they would for a real menu,
  // on creation, with no frame run before the checks.
  engine::Templates::Register("Menu", [](engine::GameObject& root) {
    engine::GameObject::Create("EditorGizmo", &root).AddComponent<EditorOnly>();
    engine::GameObject::Create("AppStoreBadge", &root).AddComponent<IosOnly>();
    engine::GameObject::Create("PlayBadge", &root).AddComponent<AndroidOnly>();
    engine::GameObject::Create("WebLink", &root).AddComponent<WebOnly>();
    engine::GameObject& vk = engine::GameObject::Create("VkButton", &root);
    engine::GameObject& share = engine::GameObject::Create("ShareButton", &root);
    // The flag beside an element tells whether it stays shown. The pointers belong to the objects
    // made in this same call, so every instance switches its own.
    root.AddComponent<WebGLUIElementsSwitcher>().SetElements({{&vk, false}, {&share, true}});
  });
  engine::GameObject* menu = engine::Templates::Instantiate("Menu");
  ASSERT_NE(menu, nullptr);
  auto active = [menu](const char* name) {
    for (engine::GameObject* child : menu->Children()) {
      if (child->Name() == name) {
        return child->ActiveSelf();
      }
    }
    return true;
  };
  EXPECT_FALSE(active("EditorGizmo"));
  EXPECT_FALSE(active("AppStoreBadge"));
  // In this run the Android and web markers leave their objects alone; the editor and iOS ones
  // switch theirs off.
  EXPECT_TRUE(active("PlayBadge"));
  EXPECT_TRUE(active("WebLink"));
  EXPECT_FALSE(active("VkButton"));
  EXPECT_TRUE(active("ShareButton"));
}

}  // namespace
