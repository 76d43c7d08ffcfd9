// Hit testing: every raycast target under a point, topmost first, across nesting, siblings, sorting
// canvases, groups, masks and transforms.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "InterfaceFixture.h"
#include "engine/CanvasGroup.h"
#include "engine/EventSystem.h"
#include "engine/RectMask2D.h"
#include "engine/Text.h"

namespace engine {
namespace {

using testing::InterfaceFixture;

// Builds small interfaces and checks which elements EventSystem reports under a point, and in
// which order. NamesAt reduces the hit list to object names, topmost first, so a test compares the
// whole order as well as the members. The tests place overlapping boxes, then change one thing
// that affects hits, such as sibling order, a sorting canvas, a group, a mask or a transform. The
// last test repeats this inside a single frame, where a stale answer would show.
std::vector<std::string> NamesAt(Vector2 point) {
  std::vector<std::string> names;
  for (const RaycastResult& hit : EventSystem::RaycastAll(point)) {
    names.push_back(hit.gameObject->Name());
  }
  return names;
}

using Names = std::vector<std::string>;

TEST(RaycastTest, ChildrenComeBeforeParentsAndLaterSiblingsBeforeEarlierOnes) {
  InterfaceFixture ui;
  Image& parent = ui.Box("Parent", {500, 500}, {400, 400});
  ui.Box(parent.gameObject(), "First", {500, 500});
  Image& second = ui.Box(parent.gameObject(), "Second", {500, 500});
  ui.Box(second.gameObject(), "Grandchild", {500, 500}, {20, 20});
  ui.Box("Elsewhere", {100, 100});

  // Parent spans 300 to 700 on both axes, so the next point, (650, 650), still lies inside it but
  // beyond its small children.
  EXPECT_EQ(NamesAt({500, 500}), (Names{"Grandchild", "Second", "First", "Parent"}));
  EXPECT_EQ(NamesAt({650, 650}), (Names{"Parent"}));
  EXPECT_TRUE(NamesAt({900, 1800}).empty());

  // Second drops beneath First and takes Grandchild along: a child is only above its own parent,
  // not above a later sibling of that parent.
  second.rectTransform().SetAsFirstSibling();
  EXPECT_EQ(NamesAt({500, 500}), (Names{"First", "Grandchild", "Second", "Parent"}));
}

TEST(RaycastTest, DepthFallsFromTheTopmostHit) {
  InterfaceFixture ui;
  Image& back = ui.Box("Back", {500, 500}, {400, 400});
  ui.Box(back.gameObject(), "Front", {500, 500});

  const std::vector<RaycastResult> hits = EventSystem::RaycastAll({500, 500});

  ASSERT_EQ(hits.size(), 2U);
  EXPECT_GT(hits[0].depth, hits[1].depth);
  EXPECT_EQ(hits[0].graphic, hits[0].gameObject->GetComponent<Graphic>());
  EXPECT_EQ(hits[0].worldPosition, (Vector2{500, 500}));
  // DeepestHit gives the same element as the front of the full list; with nothing under the point
  // it returns a result whose IsValid is false.
  EXPECT_EQ(EventSystem::DeepestHit({500, 500}).gameObject->Name(), "Front");
  EXPECT_FALSE(EventSystem::DeepestHit({900, 1800}).IsValid());
}

TEST(RaycastTest, SortingCanvasesAreHitBeforeLowerLayersWhateverTheirCreationOrder) {
  InterfaceFixture ui;
  // Created before Hud but with the higher order, so ranking canvases by creation would put the
  // wrong one on top.
  Canvas& popups = Widgets::CreateCanvas("Popups", 10);
  ui.Box(popups.gameObject(), "Popup", {500, 500});
  Canvas& hud = Widgets::CreateCanvas("Hud", 5);
  ui.Box(hud.gameObject(), "HudBox", {500, 500});
  Image& card = ui.Box("Card", {500, 500}, {300, 300});
  GameObject& lifted = GameObject::Create("Lifted", &card.gameObject());
  Canvas& liftedCanvas = lifted.AddComponent<Canvas>();
  // Lifted stays a child of Card in the tree, yet its override takes it out of Card's order and up
  // to layer 20.
  liftedCanvas.SetOverrideSorting(true);
  liftedCanvas.SetSortingOrder(20);
  ui.Box(lifted, "LiftedBox", {500, 500}, {50, 50});
  ui.Box(card.gameObject(), "CardChild", {500, 500}, {60, 60});

  // Layers 20, 10 and 5 come first, then layer 0, where CardChild precedes its parent Card.
  EXPECT_EQ(NamesAt({500, 500}), (Names{"LiftedBox", "Popup", "HudBox", "CardChild", "Card"}));
  const std::vector<RaycastResult> hits = EventSystem::RaycastAll({500, 500});
  EXPECT_EQ(hits.front().sortingOrder, 20);
  EXPECT_EQ(hits.back().sortingOrder, 0);

  // Without the override the order of 20 no longer counts. LiftedBox falls back into Card's
  // subtree, beneath CardChild because Lifted was added earlier, but still above Card.
  liftedCanvas.SetOverrideSorting(false);
  EXPECT_EQ(NamesAt({500, 500}), (Names{"Popup", "HudBox", "CardChild", "LiftedBox", "Card"}));
}

TEST(RaycastTest, SkipsWhatCannotBeHit) {
  InterfaceFixture ui;
  // Being expected as the last hit, the floor shows that skipped elements do not hide what lies
  // beneath them.
  ui.Box("Floor", {500, 500}, {600, 600});
  ui.Box("NotATarget", {500, 500}).SetRaycastTarget(false);
  ui.Box("Inactive", {500, 500}).gameObject().SetActive(false);
  ui.Box("Disabled", {500, 500}).SetEnabled(false);
  Image& passThrough = ui.Box("PassThrough", {500, 500});
  // The setting reaches the group's own image and its descendants, so UnderPassThrough is skipped
  // too.
  passThrough.gameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  ui.Box(passThrough.gameObject(), "UnderPassThrough", {500, 500});
  // The label is left as created, with no call to SetRaycastTarget, and is expected to be absent
  // from the hits.
  Text& label = Widgets::CreateText(ui.Root(), "Label", "Text");
  label.rectTransform().Place({0, 0}, {500, 500}, {300, 100});
  label.rectTransform().SetPivot({0.5F, 0.5F});
  Image& invisible = ui.Box("Invisible", {500, 500});
  invisible.gameObject().AddComponent<CanvasGroup>().SetAlpha(0);

  // A fully faded group still blocks, as it does on the device; only BlocksRaycasts lets clicks through.
  EXPECT_EQ(NamesAt({500, 500}), (Names{"Invisible", "Floor"}));
}

TEST(RaycastTest, AGroupThatIgnoresItsParentsBlocksAgain) {
  InterfaceFixture ui;
  Image& outer = ui.Box("Outer", {500, 500}, {400, 400});
  outer.gameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  Image& inner = ui.Box(outer.gameObject(), "Inner", {500, 500});
  CanvasGroup& group = inner.gameObject().AddComponent<CanvasGroup>();
  // Cut off from Outer's group, Inner follows its own group, which blocks unless told otherwise.
  // Outer itself remains unhittable.
  group.SetIgnoreParentGroups(true);

  EXPECT_EQ(NamesAt({500, 500}), (Names{"Inner"}));
}

TEST(RaycastTest, AMaskHidesTheHitsOutsideItsRectangle) {
  InterfaceFixture ui;
  Image& viewport = ui.Box("Viewport", {500, 500}, {200, 200});
  viewport.gameObject().AddComponent<RectMask2D>();
  // Row covers y 500 to 700 while the mask ends at y 600: (500, 550) is inside both, (500, 650)
  // only inside the clipped part of Row.
  ui.Box(viewport.gameObject(), "Row", {500, 600}, {200, 200});

  EXPECT_EQ(NamesAt({500, 550}), (Names{"Row", "Viewport"}));
  EXPECT_TRUE(NamesAt({500, 650}).empty());
}

TEST(RaycastTest, ScaledAndRotatedElementsAreHitWhereTheyAreDrawn) {
  InterfaceFixture ui;
  Image& diamond = ui.Box("Diamond", {500, 500}, {100, 100});
  diamond.rectTransform().SetRotation(45);
  Image& wide = ui.Box("Wide", {500, 1000}, {100, 100});
  wide.rectTransform().SetLocalScale({3, 1});

  // The corner region of the unrotated square is outside the diamond; its tip reaches past the square.
  EXPECT_TRUE(NamesAt({545, 545}).empty());
  // The diamond's tips lie 50 × √2 ≈ 70.7 from its centre, so 68 to the right is a hit, although
  // the unrotated square would end at 50.
  EXPECT_EQ(NamesAt({568, 500}), (Names{"Diamond"}));
  // Tripled in x only, Wide spans 350 to 650 across but still 950 to 1050 in height, so y 1060
  // misses.
  EXPECT_EQ(NamesAt({640, 1000}), (Names{"Wide"}));
  EXPECT_TRUE(NamesAt({500, 1060}).empty());
}

// Hit tests of one frame share what they read of the tree, so every change between two of them must still
// show in the second.
TEST(RaycastTest, ChangesBetweenHitTestsOfOneFrameShowInTheNextOne) {
  InterfaceFixture ui;
  Image& floor = ui.Box("Floor", {500, 500}, {600, 600});
  Image& top = ui.Box("Top", {500, 500});
  Image& side = ui.Box("Side", {800, 800});
  ui.scenario.Step();
  // The cases run in order on the same tree and each starts from what the previous ones left, so
  // reordering or removing one changes the later expectations. No frame is stepped between them.
  const struct {
    const char* change;
    std::function<void()> apply;
    Names expected;
  } cases[] = {
      {"deactivated", [&] { top.gameObject().SetActive(false); }, {"Floor"}},
      {"activated", [&] { top.gameObject().SetActive(true); }, {"Top", "Floor"}},
      {"disabled", [&] { top.SetEnabled(false); }, {"Floor"}},
      {"enabled", [&] { top.SetEnabled(true); }, {"Top", "Floor"}},
      {"made",
       [&] {
         ui.Box(top.gameObject(), "New", {500, 500}, {10, 10});
       },
       {"New", "Top", "Floor"}},
      {"moved under another parent",
       [&] {
         // New moves along with Top. Side itself is centred at (800, 800) and does not appear
         // among the hits.
         top.gameObject().SetParent(&side.gameObject());
         top.rectTransform().SetPosition({500, 500});
       },
       {"New", "Top", "Floor"}},
      {"moved below its sibling", [&] { side.rectTransform().SetAsFirstSibling(); }, {"Floor", "New", "Top"}},
      {"moved in place",
       [&] {
         // The floor now spans -200 to 400 and no longer reaches the tested point.
         floor.rectTransform().SetPosition({100, 100});
       },
       {"New", "Top"}},
      {"grouped to let clicks through",
       [&] { side.gameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false); },
       {}},
  };
  for (const auto& item : cases) {
    // This first hit test makes the frame read the tree before the change. Without it the test
    // below would be the first reader and could not reveal a stale result.
    NamesAt({500, 500});
    item.apply();
    EXPECT_EQ(NamesAt({500, 500}), item.expected) << item.change;
  }
  side.rectTransform().SetAsLastSibling();
  side.gameObject().GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
  EXPECT_EQ(NamesAt({500, 500}), (Names{"New", "Top"})) << "blocking again";
}

}  // namespace
}  // namespace engine
