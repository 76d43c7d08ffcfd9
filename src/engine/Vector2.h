// Plain 2D values of the interface: points and sizes in canvas units, and axis-aligned rectangles.
#pragma once

#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0;
  float y = 0;

  friend bool operator==(const Vector2&, const Vector2&) = default;
  friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
  friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
  friend Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
  friend Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
  Vector2& operator+=(Vector2 b) { return *this = *this + b; }
  Vector2& operator-=(Vector2 b) { return *this = *this - b; }

  // Component-wise product (a size scaled per axis).
  static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // a + (b - a) × t, t not clamped.
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static float Distance(Vector2 a, Vector2 b) { return (b - a).Length(); }
  float Length() const { return std::hypot(x, y); }
  // The value along axis 0 (x) or 1 (y).
  float operator[](int axis) const { return axis == 0 ? x : y; }
  float& operator[](int axis) { return axis == 0 ? x : y; }
};

// An axis-aligned rectangle: its lower-left corner (x, y) and its size; y grows upwards.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  friend bool operator==(const Rect&, const Rect&) = default;

  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {x + width, y + height}; }
  Vector2 Size() const { return {width, height}; }
  Vector2 Center() const { return {x + width / 2, y + height / 2}; }
  // Edges included, so that touching rectangles both claim their shared edge.
  bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  static Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
};

}  // namespace engine
