// Page dots: the first dots of a set are shown and one of them is highlighted.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class PaginationContainer : public engine::Component {
 public:
  // The dot objects, each with a CanvasGroup (added when missing).
  void SetDots(const std::vector<engine::GameObject*>& dots);

  int NumberOfDots() const { return numberOfDots_; }
  // Shows the first n dots and hides the others, dims them all and highlights the current one again.
  void SetNumberOfDots(int n);
  int Current() const { return currentDotIndex_; }
  // Dims the highlighted dot and highlights dot min(index, dots − 1); a negative index is refused with an
  // error.
  void SetCurrent(int index);
  bool IsFirstShowing() const { return currentDotIndex_ == 0; }
  bool IsLastShowing() const { return currentDotIndex_ + 1 == numberOfDots_; }

  static constexpr float kVisibleAlpha = 1;
  static constexpr float kInvisibleAlpha = 0.5F;

 private:
  void SetDotAlpha(int index, float alpha) const;

  std::vector<engine::Handle<engine::GameObject>> dots_;
  int currentDotIndex_ = 0;
  int oldDotIndex_ = 0;
  int numberOfDots_ = 0;
};
