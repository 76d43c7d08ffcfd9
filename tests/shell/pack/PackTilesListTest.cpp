// The pack list's window: only its tiles exist, they recycle between its ends as the list scrolls, and each
// bends, shrinks and fades near the view's edges.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "PackListFixture.h"
#include "engine/CanvasGroup.h"

namespace shelltest {
namespace {

class PackTilesListTest : public PackListFixture {
 protected:
  PackTilesListTest() {
    list->UpdatePackTiles();
    scenario.Step();
  }

  static int Packs() { return PacksDataManager::PacksNumber(); }
  float ContentHeight() const { return content->Size().y; }
  // The pack a tile's place in the list belongs to, from its position in the content.
  int PlacedPack(const PackTile& tile) const {
    const float y = -engine::RectTransform::Of(tile.gameObject()).AnchoredPosition().y;
    const float h = list->TileHeight();
    return static_cast<int>(std::lround((y - h - list->Top()) / (h + list->Spacing())));
  }
  // Scrolls by `distance` (down for a positive one) in steps of `perFrame`, a frame each.
  void Scroll(float distance, float perFrame = 150) {
    const float direction = distance < 0 ? -1.0F : 1.0F;
    for (float done = 0; done < std::abs(distance); done += perFrame) {
      const float step = std::min(perFrame, std::abs(distance) - done) * direction;
      content->SetAnchoredPosition(content->AnchoredPosition() + engine::Vector2{0, step});
      scenario.Step();
    }
  }
  void ExpectConsistentWindow() const {
    const std::vector<int> shown = WindowPacks();
    ASSERT_EQ(shown.size(), 15U);
    std::vector<int> expected(15);
    std::iota(expected.begin(), expected.end(), list->TopTileIndex() + 1);
    EXPECT_EQ(shown, expected);
    for (const PackTile* tile : list->VisibleTiles()) {
      EXPECT_EQ(PlacedPack(*tile), tile->PackNumber());
    }
    EXPECT_EQ(list->PackTiles().size(), 15U);
    EXPECT_EQ(list->PackTiles().front(), list->VisibleTiles().front())
        << "the topmost tile is the last child";
  }
  static float Alpha(const PackTile& tile) { return tile.GetComponent<engine::CanvasGroup>()->Alpha(); }
};

TEST_F(PackTilesListTest, OnlyTheWindowsTilesExistWhileTheContentStandsForEveryPack) {
  ExpectConsistentWindow();
  EXPECT_EQ(list->TopTileIndex(), 0);
  const float h = list->TileHeight();
  EXPECT_FLOAT_EQ(h, 1080 / 3.4F);
  EXPECT_NEAR(ContentHeight(), h + 52 + (h + 14) * static_cast<float>(Packs()), 0.01);
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(list->VisibleTiles()[2]->gameObject()).AnchoredPosition().y,
                  -(h + 52 + (h + 14) * 2));
}

TEST_F(PackTilesListTest, ARefreshRedrawsTheSameTilesAndANewLanguageRebuildsThem) {
  const std::vector<PackTile*> before = list->VisibleTiles();
  Progress({4, 2});
  list->UpdatePackTiles();
  EXPECT_EQ(list->VisibleTiles(), before);
  EXPECT_EQ(before[1]->CurrentState(), PackTile::State::Unlocked);
  EXPECT_EQ(before[1]->ShownPack()->CurrentLevel(), 2);

  engine::Localization::SetCurrentLanguageCode("ru");
  PacksDataManager::InitPacks();
  list->UpdatePackTiles();
  scenario.Step();
  EXPECT_EQ(list->PackTiles().size(), 15U);
  EXPECT_EQ(list->VisibleTiles().front()->PackId(), "ru_000001");
  for (PackTile* tile : list->VisibleTiles()) {
    EXPECT_EQ(std::find(before.begin(), before.end(), tile), before.end());
  }
}

TEST_F(PackTilesListTest, ARebuildOfAScrolledListPutsEachNewTileAtItsPack) {
  Scroll(12 * (list->TileHeight() + 14));
  ASSERT_GT(list->TopTileIndex(), 0);
  engine::Localization::SetCurrentLanguageCode("de");
  PacksDataManager::InitPacks();
  list->UpdatePackTiles();
  scenario.Step();
  ExpectConsistentWindow();
  EXPECT_EQ(list->VisibleTiles().front()->PackId(), PackId(list->TopTileIndex()));
}

TEST_F(PackTilesListTest, ScrollingDownAndBackRecyclesTilesOneEndToTheOther) {
  Scroll(20 * (list->TileHeight() + 14));
  EXPECT_GT(list->TopTileIndex(), 10);
  ExpectConsistentWindow();
  // The two top tiles are never both faded out: the first of them would have gone to the bottom.
  EXPECT_TRUE(list->VisibleTiles()[0]->IsVisible() || list->VisibleTiles()[1]->IsVisible());

  Scroll(-content->AnchoredPosition().y);
  EXPECT_EQ(list->TopTileIndex(), 0);
  ExpectConsistentWindow();
}

TEST_F(PackTilesListTest, AJumpUpBringsTilesToTheTopUntilTheNewFirstOneIsFadedOut) {
  // 6 tiles lands the window's first tile in the view; 20 leaves the whole window below it.
  for (int tiles : {6, 20}) {
    SCOPED_TRACE(tiles);
    Scroll(30 * (list->TileHeight() + 14) - content->AnchoredPosition().y);
    const int top = list->TopTileIndex();
    content->SetAnchoredPosition(content->AnchoredPosition() -
                                 engine::Vector2{0, static_cast<float>(tiles) * (list->TileHeight() + 14)});
    scenario.Step();
    EXPECT_EQ(list->TopTileIndex(), top - tiles);
    ExpectConsistentWindow();
    EXPECT_FALSE(list->VisibleTiles()[0]->IsVisible());
    EXPECT_TRUE(list->VisibleTiles()[1]->IsVisible());
  }
}

TEST_F(PackTilesListTest, TheWindowStopsAtTheLastPack) {
  Scroll(ContentHeight() - kViewHeight, 300);
  scenario.Step(5);
  EXPECT_EQ(list->TopTileIndex(), Packs() - 15);
  ExpectConsistentWindow();
  EXPECT_EQ(WindowPacks().back(), Packs());
}

TEST_F(PackTilesListTest, NearTheBottomEdgeATileSinksShrinksAndFades) {
  struct Case {
    float aboveBottom;  // the tile's pivot above the view's bottom edge
    float pushedUp;
    float scale;
    float alpha;
  };
  const std::vector<Case> cases{
      {100, 0, 1, 1}, {50, 0, 1, 1}, {-300, 326.35F, 0.79F, 2.0F / 3}, {-550, 570, 0.7F, 0}};
  PackTile& tile = *list->VisibleTiles()[8];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.aboveBottom);
    ScrollTileTo(tile, -kViewHeight + c.aboveBottom);
    ASSERT_NEAR(ViewY(tile), -kViewHeight + c.aboveBottom, 0.01);
    EXPECT_NEAR(tile.Container()->AnchoredPosition().y, c.pushedUp, 0.01);
    EXPECT_NEAR(tile.Container()->LocalScale().x, c.scale, 1e-5);
    EXPECT_NEAR(Alpha(tile), c.alpha, 1e-5);
    EXPECT_FLOAT_EQ(tile.ContainerTilt(), 0);
  }
}

TEST_F(PackTilesListTest, NearTheTopEdgeATileTurnsAwayShrinksAndFades) {
  struct Case {
    float y;  // the tile's pivot from the view's top edge
    float tilt;
    float scale;
    float alpha;
  };
  // For a view 1080 wide the turn starts 150 below the top edge and is full 25 above it.
  const std::vector<Case> cases{
      {-400, 0, 1, 1}, {-150, 0, 1, 1}, {-62.5F, 37.5F, 0.9F, 0.25F}, {25, 75, 0.6F, 0}, {90, 75, 0.6F, 0}};
  PackTile& tile = *list->VisibleTiles()[4];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    ScrollTileTo(tile, c.y);
    ASSERT_NEAR(ViewY(tile), c.y, 0.01);
    EXPECT_NEAR(tile.ContainerTilt(), c.tilt, 1e-4);
    EXPECT_NEAR(tile.Container()->LocalScale().x, c.scale, 1e-5);
    EXPECT_NEAR(tile.Container()->LocalScale().y, c.scale * std::cos(c.tilt * 3.14159265F / 180), 1e-5);
    EXPECT_NEAR(Alpha(tile), c.alpha, 1e-5);
    EXPECT_EQ(tile.Container()->AnchoredPosition(), engine::Vector2{});
  }
}

}  // namespace
}  // namespace shelltest
