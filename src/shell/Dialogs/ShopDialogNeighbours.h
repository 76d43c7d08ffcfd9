// What the shop popup shows that is built above the shell (the daily bundle's strip), behind a seam the
// program's wiring fills; until then the strip holds its caption only.
#pragma once

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Seam.h"

class ShopDialogNeighbours : public engine::Seam<ShopDialogNeighbours> {
 public:
  static constexpr std::string_view kSeamName = "ShopDialogNeighbours";

  virtual ~ShopDialogNeighbours() = default;

  // Fills the edition's daily strip `strip` (a list row with its caption) as the shop's template builds it;
  // the filler sets the row's height.
  virtual void CreateDailyBundle(engine::GameObject& /*strip*/) {}
};
