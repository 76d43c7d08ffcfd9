// Clips the drawing and the hit testing of an element's subtree to its rectangle (scroll views' viewports).
#pragma once

#include "engine/Component.h"

namespace engine {

// The clip is the axis-aligned bounds of the rectangle's corners in canvas space; nested masks intersect.
class RectMask2D final : public Component {};

}  // namespace engine
