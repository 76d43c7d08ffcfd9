// Colour constants of the interface and the parser of hexadecimal colour texts.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Color32.h"
#include "engine/Component.h"

class ColorsManager : public engine::Component {
 public:
  static constexpr engine::Color DefaultBtnColor{75 / 255.0F, 180 / 255.0F, 173 / 255.0F, 1};
  static constexpr engine::Color DefaultBgColor{1, 1, 1, 1};

  engine::Color GrayBoardWordTextColor{0.5F, 0.5F, 0.5F, 1};
  engine::Color BlackBoardWordTextColor{0, 0, 0, 1};
  // The tile colours to pick from; set by the scene.
  std::vector<engine::Color> colors;

  // The live manager; nullptr when none was made. Valid until the end of this frame.
  static ColorsManager* Instance();

  engine::Color PickedCharTileColor() const { return pickedCharTileColor_; }
  // Picks the tile colour among `colors`, uniformly by the engine's shared random generator; nothing when the
  // list is empty.
  void UpdateCurrentColor();

  // Red, green and blue from the first three pairs of hexadecimal digits ("FF8E26" gives 255, 142, 38), alpha
  // 255. Throws std::invalid_argument for a text shorter than six characters or a pair that is not
  // hexadecimal, so the caller decides what a bad colour text falls back to.
  static std::optional<engine::Color32> HexToColor(std::string_view hex);

 protected:
  void Awake() override;

 private:
  engine::Color pickedCharTileColor_{1, 0.92156863F, 0.015686275F, 1};
};
