// The packs of the interface language as a vertical list of tiles that recycles a fixed window of tile
// objects while it scrolls: only the window's tiles exist, the content's height stands for every pack.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "shell/pack/PackData.h"
#include "shell/pack/PackTile.h"

class PackTilesList : public engine::Component {
 public:
  // The templates the list copies, by pack type.
  static constexpr std::string_view kDefaultPackTile = "PackTile";
  static constexpr std::string_view kTimedPackTile = "TimedPackTile";

  // Builds under `parent` a scroll view stretched over it, its content carrying the list, and registers the
  // two tile templates; the list is valid while the parent lives. The tiles come with UpdatePackTiles.
  static PackTilesList& Build(engine::GameObject& parent);
  // Registers the tile templates; once per run.
  static void RegisterTemplates();

  // Builds the window of tiles (first call, or after a language change) or shows the packs' current state on
  // the existing ones; call it whenever the list is shown.
  void UpdatePackTiles();

  // All tiles among the list's children, topmost first.
  std::vector<PackTile*> PackTiles() const;
  // The window's tiles, topmost first; valid until the next frame.
  std::vector<PackTile*> VisibleTiles() const;
  int TopTileIndex() const { return topTileIndex_; }
  float TileHeight() const { return tileHeight_; }

  int VisibleTilesNumber() const { return visibleTilesNumber_; }
  // At least 2: the recycling reads the window's first two tiles.
  void SetVisibleTilesNumber(int number);
  float Top() const { return top_; }
  void SetTop(float top) { top_ = top; }
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }

 protected:
  // Moves tiles between the ends of the window as the list scrolls.
  void Update() override;

 private:
  PackTile* CreateTile(const PackData& pack, int packIndex);
  // Puts the tile at the list position of pack `packIndex`.
  void Place(PackTile& tile, int packIndex) const;
  // The window's first two tiles take their look for where they are now, before the recycling reads it:
  // the list may have moved since the last frame's motion.
  static void RefreshEnds(const std::vector<PackTile*>& tiles);
  bool MoveLastTileToTop();
  bool MoveFirstTileToBottom();

  int visibleTilesNumber_ = 15;
  int topTileIndex_ = 0;
  int listSize_ = 0;
  float top_ = 52;
  float spacing_ = 14;
  std::vector<engine::Handle<PackTile>> visibleTiles_;
  std::string packsLang_;
  float tileHeight_ = 0;
};
