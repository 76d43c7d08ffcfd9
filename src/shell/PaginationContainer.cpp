// Showing, dimming and highlighting page dots.
#include "shell/PaginationContainer.h"

#include <algorithm>
#include <string>

#include "core/Console.h"
#include "engine/CanvasGroup.h"

// Keeps handles to the dots and redraws them through their alpha. SetDots alone changes no look;
// SetNumberOfDots or SetCurrent does that afterwards.
void PaginationContainer::SetDots(const std::vector<engine::GameObject*>& dots) {
  dots_.assign(dots.begin(), dots.end());
}

void PaginationContainer::SetNumberOfDots(int n) {
  numberOfDots_ = n;
  for (int i = 0; i < static_cast<int>(dots_.size()); ++i) {
    if (engine::GameObject* dot = dots_[i].Get()) {
      dot->SetActive(i < n);
    }
    SetDotAlpha(i, kInvisibleAlpha);
  }
  // The loop has dimmed every dot, so the current one is highlighted again through the usual path.
  SetCurrent(currentDotIndex_);
}

void PaginationContainer::SetCurrent(int index) {
  if (index < 0) {
    Debugging::Console::LogError("PaginationContainer: page " + std::to_string(index) +
                                 " does not exist; pages count from 0");
    return;
  }
  currentDotIndex_ = index;
  if (dots_.empty()) {
    return;
  }
  // The old index may lie outside a replaced, shorter set; SetDotAlpha ignores such an index.
  SetDotAlpha(oldDotIndex_, kInvisibleAlpha);
  // With 5 dots, index 7 highlights dot 4, while Current still returns 7.
  const int highlighted = std::min(index, static_cast<int>(dots_.size()) - 1);
  SetDotAlpha(highlighted, kVisibleAlpha);
  oldDotIndex_ = highlighted;
}

void PaginationContainer::SetDotAlpha(int index, float alpha) const {
  if (index < 0 || index >= static_cast<int>(dots_.size())) {
    return;
  }
  engine::GameObject* dot = dots_[index].Get();
  if (dot == nullptr) {
    return;
  }
  auto* group = dot->GetComponent<engine::CanvasGroup>();
  (group != nullptr ? *group : dot->AddComponent<engine::CanvasGroup>()).SetAlpha(alpha);
}
