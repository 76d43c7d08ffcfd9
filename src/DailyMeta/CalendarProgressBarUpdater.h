// The calendar's month candy bar: five points (the start, three milestones, the month maximum), a fill that
// animates to the month's candies, and each milestone's coins paid once per month.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "DailyMeta/BarProgressingPoints.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Tween.h"
#include "game/MonthSaveStruct.h"
#include "lang/DateTime.h"

class CalendarProgressBarUpdater {
 public:
  static constexpr int kPointCount = 5;
  static constexpr std::string_view kInterstitialPlacement = "calendar_meta_day_finish";
  static constexpr std::string_view kPurpose = "calendar_metagame";
  static constexpr double kAnimationSeconds = 0.5;

  // What the screen's template sets.
  struct Parts {
    std::array<BarProgressingPoints, kPointCount> points;
    engine::Image* progressBarImage = nullptr;
    std::string enabledArrowSprite;
    std::string disabledArrowSprite;
  };

  // Builds the bar under `slot` (a band of the screen's width).
  static CalendarProgressBarUpdater Build(engine::GameObject& slot);
  void Setup(Parts parts);

  void InitProgressBarPoints();
  // The bar at the width last animated to in `monthDate`'s month.
  void InitProgressBar(lang::DateTime monthDate);
  void ResetProgressBar();
  void UpdateProgressBar(int collectedCandiesThisMonth, lang::DateTime monthDate);
  void SetCustomCandiesCount();

  // The settings key that marks point `index`'s coins paid in `month`.
  static std::string CoinsCollectedKey(int index, const MonthSaveStruct& month);
  // The fill `collectedCandies` give: interpolated between the points around them, kept off both ends while
  // the month is neither empty nor full.
  float TargetWidth(int collectedCandies) const;

  const BarProgressingPoints& Point(int index) const { return _progressBarPoints[index]; }
  float Width() const;

  // For trying the bar out from the template.
  bool isCustomCandiesCount = false;
  int CustomCandiesCount = 0;

 private:
  void SetWidth(float width);
  void MarkPassed(int index, bool passed);
  // Credits point `index` once per month; false when it was paid already.
  bool PayPoint(int index, const MonthSaveStruct& month);
  void AnimationStep(float value, const MonthSaveStruct& month, int& cursor);

  std::array<BarProgressingPoints, kPointCount> _progressBarPoints;
  engine::Handle<engine::Image> _progressBarImage;
  std::string _enabledArrowSprite;
  std::string _disabledArrowSprite;
  engine::Tween _tween;
};
