// A crossword cell's column and row: x grows to the right, y upward.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <tuple>

#include "engine/JsonFields.h"

struct CellPosition {
  int32_t x = 0;
  int32_t y = 0;

  bool operator==(const CellPosition&) const = default;
  // The platform's hash of an integer pair.
  int32_t GetHashCode() const { return x ^ static_cast<int32_t>(static_cast<uint32_t>(y) << 2); }

  static constexpr auto Fields() {
    return std::tuple{engine::Field("x", &CellPosition::x), engine::Field("y", &CellPosition::y)};
  }
};

template <>
struct std::hash<CellPosition> {
  std::size_t operator()(const CellPosition& p) const { return static_cast<uint32_t>(p.GetHashCode()); }
};
