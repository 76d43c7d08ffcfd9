// Single-precision values written as JSON numbers by their own shortest text.
#pragma once

#include <charconv>
#include <system_error>

namespace engine {

// The double whose shortest text is the float's own shortest text (0.1f is written 0.1, not
// 0.10000000149011612); the widened value when that double would not narrow back to the same float.
inline double FloatAsShortestDouble(float value) {
  char text[32];
  auto written = std::to_chars(text, text + sizeof text, value);
  double shortest = 0;
  auto parsed = std::from_chars(text, written.ptr, shortest);
  if (parsed.ec != std::errc() || static_cast<float>(shortest) != value) {
    return static_cast<double>(value);
  }
  return shortest;
}

}  // namespace engine
