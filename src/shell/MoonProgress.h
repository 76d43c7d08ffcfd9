// A progress indicator of two halves: the left half shrinks away over the first half of the progress and the
// right half grows over the second, the shown value moving toward the target at a set speed.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"

class MoonProgress : public engine::Component {
 public:
  void SetMinProgressPadding(float padding) { minProgressPadding_ = padding; }  // = 0
  void SetMaxProgressPadding(float padding) { maxProgressPadding_ = padding; }  // = 1
  void SetLeft(engine::Image* image) { left_ = image; }
  void SetRight(engine::Image* image) { right_ = image; }
  void SetAnimationSpeed(float speed) { animationSpeed_ = speed; }  // = 1 progress per scaled second

  // The target: below 0 gives 0 and above 1 gives 1; a value strictly between is kept within the paddings.
  float Progress() const { return progress_; }
  void SetProgress(float value);
  // The value the halves show now.
  float ShowingProgress() const { return showingProgress_; }
  // Shows `value` at once (unclamped), sets the target from it as SetProgress does, and redraws.
  void SetProgressForce(float value);

 protected:
  // Moves the shown value toward the target by the frame time × the speed, without passing it.
  void Update() override;

 private:
  void Redraw();

  float minProgressPadding_ = 0;
  float maxProgressPadding_ = 1;
  engine::Handle<engine::Image> left_;
  engine::Handle<engine::Image> right_;
  float animationSpeed_ = 1;
  float progress_ = 0;
  float showingProgress_ = 0;
};
