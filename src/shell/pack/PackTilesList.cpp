// The pack list: building the window of tiles, refreshing it, and recycling tiles between its ends.
#include "shell/pack/PackTilesList.h"

#include <algorithm>

#include "core/Console.h"
#include "engine/AspectRatioFitter.h"
#include "engine/Localization.h"
#include "engine/RectMask2D.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Templates.h"
#include "shell/pack/PacksDataManager.h"

// Shows a long list of packs with a small window of tiles that move from one end to the other
// during scrolling. Build makes the masked scroll view and its content, UpdatePackTiles fills or
// refreshes the window and sizes the content for the whole list, and Update then recycles tiles
// each frame. The window is described by visibleTiles_, topmost first, and topTileIndex_, the pack
// its first tile shows, so a move has to change both. Sibling order runs the other way: the
// topmost tile is the last child. Until UpdatePackTiles has run there are no tiles to recycle.
PackTilesList& PackTilesList::Build(engine::GameObject& parent) {
  RegisterTemplates();
  engine::GameObject& view = engine::GameObject::Create("Pack list", &parent);
  engine::RectTransform& viewRect = engine::RectTransform::Of(view);
  viewRect.Stretch();
  // The tiles' motion measures from the view's top edge.
  viewRect.SetPivot({0.5F, 1});
  view.AddComponent<engine::RectMask2D>();
  auto& scroll = view.AddComponent<engine::ScrollRect>();
  engine::GameObject& content = engine::GameObject::Create("Content", &view);
  engine::RectTransform& contentRect = engine::RectTransform::Of(content);
  contentRect.SetAnchors({0, 1}, {1, 1});
  contentRect.SetPivot({0.5F, 1});
  contentRect.SetAnchoredPosition({0, 0});
  contentRect.SetSizeDelta({0, 0});
  scroll.SetContent(&contentRect);
  return content.AddComponent<PackTilesList>();
}

// Adds or removes no tiles itself. MoveFirstTileToBottom computes the next pack from this number,
// so set it before UpdatePackTiles fills the window.
void PackTilesList::SetVisibleTilesNumber(int number) {
  if (number < 2) {
    Debugging::Console::LogError("The pack list's window needs at least 2 tiles (" + std::to_string(number) +
                                 " asked); it keeps 2");
  }
  visibleTilesNumber_ = std::max(number, 2);
}

// Walks the children backwards because the topmost tile is the last child. Tiles already being
// destroyed are left out, so that a refresh does not reuse them.
std::vector<PackTile*> PackTilesList::PackTiles() const {
  std::vector<PackTile*> tiles;
  std::vector<engine::GameObject*> children = gameObject().Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (auto* tile = (*child)->GetComponent<PackTile>(); tile != nullptr && !(*child)->IsDestroying()) {
      tiles.push_back(tile);
    }
  }
  return tiles;
}

std::vector<PackTile*> PackTilesList::VisibleTiles() const {
  std::vector<PackTile*> tiles;
  for (const engine::Handle<PackTile>& tile : visibleTiles_) {
    if (PackTile* live = tile.Get()) {
      tiles.push_back(live);
    }
  }
  return tiles;
}

void PackTilesList::UpdatePackTiles() {
  std::vector<PackTile*> existing = PackTiles();
  const std::string lang = engine::Localization::CurrentLanguageCode();
  // The stored language starts empty, so the first call normally counts as a rebuild too. Existing
  // tiles can't simply be refreshed after a language change, because ApplyPackInfo does not
  // rewrite the title that the template translated.
  const bool rebuild = packsLang_ != lang;
  visibleTiles_.clear();
  if (rebuild) {
    for (PackTile* tile : existing) {
      engine::Destroy(tile->gameObject());
    }
    existing.clear();
  }
  const std::vector<PackData>& packs = PacksDataManager::Instance().Packs();
  listSize_ = static_cast<int>(packs.size());
  // With the top index at 3 and a window of 15, this covers packs 3 to 17, or 3 to 9 when there
  // are only 10 packs.
  for (int i = topTileIndex_; i < topTileIndex_ + visibleTilesNumber_ && i < listSize_; ++i) {
    const auto position = static_cast<std::size_t>(i - topTileIndex_);
    // A list that was built with fewer packs than the window holds gets the missing tiles now.
    PackTile* tile = position < existing.size() ? existing[position] : CreateTile(packs[i], i);
    if (tile == nullptr) {
      break;
    }
    tile->ApplyPackInfo(i, packs[i]);
    visibleTiles_.emplace_back(tile);
  }
  // Must follow the loop, since the first CreateTile sets the tile height. With height 300, top
  // 52, spacing 14 and 10 packs the content is 300 + 52 + 314 * 10 = 3492 high.
  engine::RectTransform::Of(gameObject())
      .SetSizeWithCurrentAnchors(
          1, tileHeight_ + top_ + (tileHeight_ + spacing_) * static_cast<float>(listSize_));
  packsLang_ = lang;
}

PackTile* PackTilesList::CreateTile(const PackData& pack, int packIndex) {
  const std::string name(pack.Type() == PackType::TimeChallenge ? kTimedPackTile : kDefaultPackTile);
  engine::GameObject* object = engine::Templates::Instantiate(name, &gameObject());
  if (object == nullptr) {
    return nullptr;
  }
  auto* tile = object->GetComponent<PackTile>();
  if (tile == nullptr) {
    Debugging::Console::LogError("The pack tile template " + name +
                                 " has no PackTile; the list stops at pack " + std::to_string(packIndex));
    engine::Destroy(object);
    return nullptr;
  }
  // Each new tile goes to the bottom of the window, hence to the first child, behind the tiles
  // above it. This matches the order PackTiles reads.
  object->SetSiblingIndex(0);
  // Measured once, from the list's width at the first tile: 1080 wide at an aspect of 3.4 gives
  // about 317.6. Without a usable fitter the tile is square.
  if (tileHeight_ <= 0) {
    const auto* fitter = object->GetComponent<engine::AspectRatioFitter>();
    const float ratio = fitter != nullptr && fitter->AspectRatio() > 0 ? fitter->AspectRatio() : 1;
    tileHeight_ = engine::RectTransform::Of(gameObject()).Size().x / ratio;
  }
  // At the pack's own place, also when a rebuild starts the window past the first pack.
  Place(*tile, packIndex);
  return tile;
}

// The tile's pivot is its bottom edge, so the offset includes its own height. With height 300, top
// 52 and spacing 14, pack 0 has its bottom at -352 and its top at -52, and pack 1 its bottom at
// -666.
void PackTilesList::Place(PackTile& tile, int packIndex) const {
  engine::RectTransform& rect = engine::RectTransform::Of(tile.gameObject());
  rect.SetSizeWithCurrentAnchors(1, tileHeight_);
  rect.SetAnchoredPosition(
      {0, -(tileHeight_ + top_ + (tileHeight_ + spacing_) * static_cast<float>(packIndex))});
}

void PackTilesList::Update() {
  // One call moves one tile, so a fast scroll takes several passes in the same frame. The loop
  // ends when neither end has a tile to move.
  while (MoveLastTileToTop() || MoveFirstTileToBottom()) {
  }
}

void PackTilesList::RefreshEnds(const std::vector<PackTile*>& tiles) {
  for (std::size_t i = 0; i < 2 && i < tiles.size(); ++i) {
    tiles[i]->UpdateAnimation();
  }
}

// Steps the window one pack up: with packs 3 to 17 shown, the tile of pack 17 becomes that of pack
// 2. It does so when the first tile is visible, meaning nothing is held ready above it.
bool PackTilesList::MoveLastTileToTop() {
  std::vector<PackTile*> tiles = VisibleTiles();
  if (tiles.size() < 2 || topTileIndex_ <= 0) {
    return false;
  }
  RefreshEnds(tiles);
  // A jump up past the whole window leaves its first tile below the view, faded out by the bottom edge.
  if (!tiles.front()->IsVisible() && !tiles.front()->IsBelowView()) {
    return false;
  }
  PackTile& tile = *tiles.back();
  tile.gameObject().SetSiblingIndex(gameObject().ChildCount() - 1);
  visibleTiles_.pop_back();
  visibleTiles_.insert(visibleTiles_.begin(), engine::Handle<PackTile>(&tile));
  // Lowered before the lines below, which use it as the moved tile's new pack index.
  --topTileIndex_;
  const std::vector<PackData>& packs = PacksDataManager::Instance().Packs();
  if (topTileIndex_ < static_cast<int>(packs.size())) {
    tile.ApplyPackInfo(topTileIndex_, packs[topTileIndex_]);
  }
  Place(tile, topTileIndex_);
  tile.UpdateAnimation();
  return true;
}

bool PackTilesList::MoveFirstTileToBottom() {
  std::vector<PackTile*> tiles = VisibleTiles();
  if (tiles.size() < 2) {
    return false;
  }
  RefreshEnds(tiles);
  // Two hidden tiles are required so that one stays hidden above the view after the move.
  // Otherwise MoveLastTileToTop would see a visible first tile and take the move back.
  if (tiles[0]->IsVisible() || tiles[1]->IsVisible() || visibleTilesNumber_ + topTileIndex_ >= listSize_) {
    return false;
  }
  const int packIndex = visibleTilesNumber_ + topTileIndex_;
  const std::vector<PackData>& packs = PacksDataManager::Instance().Packs();
  // The size noted at the last refresh may be out of date, so the index is also checked against
  // the current packs before it is used.
  if (packIndex >= static_cast<int>(packs.size())) {
    return false;
  }
  PackTile& tile = *tiles.front();
  tile.gameObject().SetSiblingIndex(0);
  visibleTiles_.erase(visibleTiles_.begin());
  visibleTiles_.emplace_back(&tile);
  tile.ApplyPackInfo(packIndex, packs[packIndex]);
  Place(tile, packIndex);
  ++topTileIndex_;
  // The tile still has the faded look of the top edge and takes the one for its new place here.
  tile.UpdateAnimation();
  return true;
}
