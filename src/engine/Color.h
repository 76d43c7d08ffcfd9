// A colour with single-precision channels from 0 to 1, as the interface and the settings assets store it.
#pragma once

#include <tuple>

#include "engine/JsonFields.h"

namespace engine {

struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  friend bool operator==(const Color&, const Color&) = default;

  static constexpr auto Fields() {
    return std::tuple{Field("r", &Color::r), Field("g", &Color::g), Field("b", &Color::b),
                      Field("a", &Color::a)};
  }
};

}  // namespace engine
