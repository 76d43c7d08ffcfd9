// HTML colour notation read into a colour: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" and a few colour names.
#pragma once

#include <string_view>

#include "engine/Color.h"

namespace engine {

class ColorUtility {
 public:
  // True with `color` set when `text` is a colour; false with `color` unchanged otherwise.
  static bool TryParseHtmlString(std::string_view text, Color& color);
};

}  // namespace engine
