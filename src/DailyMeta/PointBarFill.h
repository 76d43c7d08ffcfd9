// The fill of a point bar: interpolated between the two points around an amount and kept off both ends while
// the amount is neither empty nor full; and the marks of one point, passed or not.
#pragma once

#include <span>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"

struct PointBarStop {
  float width = 0;
  int value = 0;
};

// `stops` in rising order of value, the first the empty bar; an amount at or past the last value fills the
// bar. Two stops of equal value (a remote mistake) leave no span to divide, and the lower width holds.
float PointBarFill(std::span<const PointBarStop> stops, int amount);

// Shows a point's `collected` marks when the bar has passed it, its `notCollected` ones otherwise.
void ShowPointMarks(const std::vector<engine::Handle<engine::GameObject>>& collected,
                    const std::vector<engine::Handle<engine::GameObject>>& notCollected, bool passed);
