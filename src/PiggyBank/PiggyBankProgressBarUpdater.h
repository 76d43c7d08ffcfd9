// The piggy bank's bar: three points (empty, half, full), a fill that animates to the bank's coins, and the
// points' reached marks.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "PiggyBank/PiggyBankBarProgressingPoints.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Tween.h"

class PiggyBankProgressBarUpdater {
 public:
  static constexpr int kPointCount = 3;
  static constexpr double kAnimationSeconds = 0.5;

  // Builds the bar under `slot`, `width` canvas units long at its full point.
  static PiggyBankProgressBarUpdater Build(engine::GameObject& slot, float width);
  // What the template sets: the points (widths, looks) and the fill image.
  void Setup(std::array<PiggyBankBarProgressingPoints, kPointCount> points, engine::Image* progressBarImage);

  // The half and full points take the bank's capacity as first read.
  void InitProgressBarPoints();
  // The bar at the width it was last animated to.
  void InitProgressBar();
  // Moves the bar to the bank's coins, animated when the width changes.
  void UpdateProgressBar();
  // The empty bar: every point open and unmarked, nothing remembered as shown.
  void ResetProgress();
  // The stored side of ResetProgress, for a payout with no bar on screen.
  static void ResetStoredProgress();

  // The settings key marking that the animation reached point `index`.
  static std::string BankValueReachedKey(int index);
  float TargetWidth(int coins) const;
  float Width() const;
  const PiggyBankBarProgressingPoints& Point(int index) const { return _progressBarPoints[index]; }

 private:
  void SetWidth(float width);
  void AnimationStep(float value, int& cursor);

  std::array<PiggyBankBarProgressingPoints, kPointCount> _progressBarPoints;
  engine::Handle<engine::Image> _progressBarImage;
  engine::Tween _tween;
};
