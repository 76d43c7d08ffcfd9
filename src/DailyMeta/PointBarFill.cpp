// The point bars' fill rule.
#include "DailyMeta/PointBarFill.h"

#include <algorithm>

// Turns an amount into a bar width by finding the first stop above it and interpolating from the
// stop before. ShowPointMarks separately switches a point's two groups of marks to opposite
// states.
float PointBarFill(std::span<const PointBarStop> stops, int amount) {
  if (stops.empty()) {
    return 0;
  }
  const int max = stops.back().value;
  const int k = std::min(max, amount);
  const float last = stops.back().width;
  float width = last;
  for (std::size_t i = 1; i < stops.size(); ++i) {
    if (k < stops[i].value) {
      const int span = stops[i].value - stops[i - 1].value;
      // With stops 0, 10 and 30 at widths 0, 100 and 200, amount 20 is half of the last span and
      // gives 150.
      const float share =
          span > 0 ? static_cast<float>(k - stops[i - 1].value) / static_cast<float>(span) : 0;
      width = stops[i - 1].width + (stops[i].width - stops[i - 1].width) * share;
      break;
    }
  }
  // On a bar 200 wide, a part-filled width stays between 20 and 192.
  if (amount < max && k > 0) {
    width = std::clamp(width, 0.1F * last, 0.96F * last);
  }
  return width;
}

void ShowPointMarks(const std::vector<engine::Handle<engine::GameObject>>& collected,
                    const std::vector<engine::Handle<engine::GameObject>>& notCollected, bool passed) {
  for (const engine::Handle<engine::GameObject>& object : collected) {
    // A handle that gives null is skipped, and the others still switch.
    if (engine::GameObject* target = object.Get()) {
      target->SetActive(passed);
    }
  }
  for (const engine::Handle<engine::GameObject>& object : notCollected) {
    if (engine::GameObject* target = object.Get()) {
      target->SetActive(!passed);
    }
  }
}
