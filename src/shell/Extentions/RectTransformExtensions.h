// Points of interface rectangles, for the start and end points of flying rewards.
#pragma once

#include "engine/RectTransform.h"
#include "engine/Vector2.h"

namespace Extentions {

class RectTransformExtensions {
 public:
  // The mean of the rectangle's four corners in canvas space: its centre whatever its pivot, scale and
  // rotation. The interface is flat, so there is no depth to carry.
  static engine::Vector2 WorldCenter(const engine::RectTransform& value) {
    engine::Vector2 sum;
    for (const engine::Vector2& corner : value.GetWorldCorners()) {
      sum += corner;
    }
    return sum / 4.0F;
  }
};

}  // namespace Extentions
