// A colour with 8-bit channels, as colour texts and pictures store it.
#pragma once

#include <cstdint>

#include "engine/Color.h"

namespace engine {

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  friend bool operator==(const Color32&, const Color32&) = default;

  // Each channel / 255.
  Color ToColor() const { return {r / 255.0F, g / 255.0F, b / 255.0F, a / 255.0F}; }
};

}  // namespace engine
