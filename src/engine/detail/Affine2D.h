// Internal: a 2D affine map (rotation, scale, translation) between an element's space and its parent's.
#pragma once

#include <cmath>

#include "engine/Vector2.h"

namespace engine::detail {

// x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Affine2D {
  float a = 1;
  float b = 0;
  float c = 0;
  float d = 1;
  float tx = 0;
  float ty = 0;

  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // A direction: no translation.
  Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // This map after `inner` (inner first).
  Affine2D operator*(const Affine2D& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  // The inverse, or the identity for a map that flattens the plane (a zero scale).
  Affine2D Inverse() const {
    const float det = a * d - b * c;
    if (det == 0) {
      return {};
    }
    const float ia = d / det;
    const float ib = -b / det;
    const float ic = -c / det;
    const float id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // True when the axes stay horizontal and vertical and unflipped (drawable as a plain rectangle).
  bool IsAxisAligned() const { return b == 0 && c == 0 && a > 0 && d > 0; }
  // The lengths of the mapped unit axes.
  Vector2 AxisScale() const { return {std::hypot(a, b), std::hypot(c, d)}; }

  // Translation, then rotation by `degrees`, then scale: the map of an element placed at `position`.
  static Affine2D Place(Vector2 position, float degrees, Vector2 scale) {
    float cosine = 1;
    float sine = 0;
    if (degrees != 0) {
      const float radians = degrees * 3.14159265358979F / 180.0F;
      cosine = std::cos(radians);
      sine = std::sin(radians);
    }
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
  }
};

}  // namespace engine::detail
