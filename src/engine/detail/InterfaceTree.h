// Internal: the interface as it is on screen: every visible graphic in drawing order, with its map to canvas
// space, its groups' alpha and raycast switch, its clip and its layer. Hit testing and drawing both read it.
#pragma once

#include <vector>

#include "engine/Graphic.h"
#include "engine/Vector2.h"
#include "engine/detail/Affine2D.h"

namespace engine::detail {

struct VisibleGraphic {
  Graphic* graphic = nullptr;
  Affine2D world;
  float alpha = 1;             // the groups' alphas multiplied
  bool blocksRaycasts = true;  // every group above lets hit tests see it
  int clip = -1;               // index into InterfaceSnapshot::clips, -1 for none
  int sortingOrder = 0;
};

struct InterfaceSnapshot {
  std::vector<VisibleGraphic> graphics;  // drawing order: first drawn first
  std::vector<Rect> clips;               // canvas space
};

// Walks the enabled canvases' layers in drawing order (ascending sorting order, then order of enabling; a
// sorting canvas found inside a layer joins the order as its own layer). Pointers are valid until the tree
// changes.
void TakeSnapshot(InterfaceSnapshot& snapshot);

}  // namespace engine::detail
