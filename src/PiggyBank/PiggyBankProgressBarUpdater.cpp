// The piggy bar's layout, fill and animation.
#include "PiggyBank/PiggyBankProgressBarUpdater.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "DailyMeta/PointBarFill.h"
#include "core/RCManager.h"
#include "core/RCManagerKeys.h"
#include "engine/Settings.h"
#include "engine/Widgets.h"
#include "shell/DataManager.h"

namespace {

namespace pal = engine::palette;

// Also serves as the track's extra length, half of it at each end, so the rounded ends lie outside
// the measured range. For a width of 620 the track is 660 long, the fill starts at 20 and the full
// point lies at 640.
constexpr float kTrackHeight = 40;
constexpr float kMarkSize = 64;

}  // namespace

// Point positions are measured from the start of the fill, so a point's ProgressValue can be
// compared directly with the fill's width.
PiggyBankProgressBarUpdater PiggyBankProgressBarUpdater::Build(engine::GameObject& slot, float width) {
  std::array<PiggyBankBarProgressingPoints, kPointCount> points;
  engine::Image& track = engine::Widgets::CreatePanel(slot, "Piggy bar", pal::kCounter, "pill");
  track.rectTransform().Place({0.5F, 0.5F}, {0, 0}, {width + kTrackHeight, kTrackHeight});
  track.SetRaycastTarget(false);
  engine::Image& fill = engine::Widgets::CreatePanel(track.gameObject(), "Fill", pal::kYellow, "pill");
  fill.rectTransform().Place({0, 0.5F}, {kTrackHeight / 2, 0}, {0, kTrackHeight - 8});
  fill.SetRaycastTarget(false);
  for (int index = 0; index < kPointCount; ++index) {
    PiggyBankBarProgressingPoints& point = points[index];
    // Spreads the points evenly: a width of 620 gives 0, 310 and 620.
    point.ProgressValue = width * static_cast<float>(index) / (kPointCount - 1);
    // The empty point needs only its width. Its mark lists and label stay empty, which is why
    // later loops over the marks may start at 1.
    if (index == 0) {
      continue;
    }
    engine::Image& mark =
        engine::Widgets::CreateImage(track.gameObject(), "Point " + std::to_string(index), "star_empty");
    // Half the mark's size is subtracted to centre it on the point: for the half point, 20 + 310 -
    // 32 = 298. The reached star below uses the same position, so the two looks replace each other
    // in place.
    mark.rectTransform().Place({0, 0.5F}, {kTrackHeight / 2 + point.ProgressValue - kMarkSize / 2, 0},
                               {kMarkSize, kMarkSize});
    mark.SetRaycastTarget(false);
    point.NotCollected.push_back(&mark.gameObject());
    point.CoinsSpawnPlace = &mark.rectTransform();
    engine::Image& reached =
        engine::Widgets::CreateImage(track.gameObject(), "Reached " + std::to_string(index), "star_full");
    reached.rectTransform().Place({0, 0.5F}, {kTrackHeight / 2 + point.ProgressValue - kMarkSize / 2, 0},
                                  {kMarkSize, kMarkSize});
    reached.SetRaycastTarget(false);
    point.Collected.push_back(&reached.gameObject());
    engine::Text& coins =
        engine::Widgets::CreateText(track.gameObject(), "Coins " + std::to_string(index), "",
                                    {.fontSize = 34, .color = pal::kTextLight, .wrap = false});
    coins.rectTransform().Place({0, 0.5F}, {kTrackHeight / 2 + point.ProgressValue - 90, -64}, {180, 44});
    point._coinsText = &coins;
  }
  PiggyBankProgressBarUpdater bar;
  bar.Setup(std::move(points), &fill);
  return bar;
}

void PiggyBankProgressBarUpdater::Setup(std::array<PiggyBankBarProgressingPoints, kPointCount> points,
                                        engine::Image* progressBarImage) {
  _progressBarPoints = std::move(points);
  _progressBarImage = progressBarImage;
}

std::string PiggyBankProgressBarUpdater::BankValueReachedKey(int index) {
  return "bank_value_reached_" + std::to_string(index);
}

void PiggyBankProgressBarUpdater::InitProgressBarPoints() {
  // The points keep the capacity first read, while the bank's caps follow the live one.
  const int border = RCManager::GetCachedInt(RCManagerKeys::PIG_COIN_BOARDER);
  // Point 0 keeps its default of 0 coins. A capacity of 101 gives 50 and 101, the same rounding as
  // the popup's buy threshold.
  _progressBarPoints[1].SetValues(border / 2);
  _progressBarPoints[2].SetValues(border);
}

// Starts from the stored width so that the following animation shows only what was gained since
// the last showing.
void PiggyBankProgressBarUpdater::InitProgressBar() {
  SetWidth(DataManager::GetPiggyBankProgressBarFilledLastShowedValue());
}

// Pairs each point's width with its coins for PointBarFill. The values are meaningful only after
// InitProgressBarPoints, since until then every point stands for 0 coins.
float PiggyBankProgressBarUpdater::TargetWidth(int coins) const {
  std::array<PointBarStop, kPointCount> stops;
  for (int i = 0; i < kPointCount; ++i) {
    stops[i] = {_progressBarPoints[i].ProgressValue, _progressBarPoints[i].CoinsValue};
  }
  return PointBarFill(stops, coins);
}

void PiggyBankProgressBarUpdater::UpdateProgressBar() {
  // A running animation would go on writing its own widths over the new ones.
  _tween.Kill();
  const int coins = DataManager::PiggyCoins();
  // Capping at the full point does not change which points count as passed: with points at 50 and
  // 100, 130 coins become 100 and still pass both.
  const int m = std::min(_progressBarPoints[kPointCount - 1].CoinsValue, coins);
  const float target = TargetWidth(coins);
  const float from = DataManager::GetPiggyBankProgressBarFilledLastShowedValue();
  // With no distance to cover there are no animation steps to set the marks, so they are set here
  // directly.
  if (target == from) {
    SetWidth(target);
    for (int index = 1; index < kPointCount; ++index) {
      _progressBarPoints[index].MarkPassed(m >= _progressBarPoints[index].CoinsValue);
    }
    return;
  }
  engine::Image* bar = _progressBarImage.Get();
  // Leaves before the target is stored, so the gain is still there to be animated by a later call.
  if (bar == nullptr) {
    return;
  }
  // The count of passed points must survive between steps, so the lambda shares ownership of it;
  // copies of the lambda see the same number. It starts at 1 because point 0 has no marks.
  auto cursor = std::make_shared<int>(1);
  _tween = engine::Tweens::Float(bar, from, target, kAnimationSeconds,
                                 [this, cursor](float value) { AnimationStep(value, *cursor); });
  // Stored as the animation starts, not when it ends: if the popup closes midway, the next showing
  // begins at this target.
  DataManager::SetPiggyBankProgressBarFilledLastShowedValue(target);
}

// Looks only at the point under the cursor. On a run from 0 to 620, a step at 200 leaves the half
// point open, one at 310 marks it and moves on to the full point. A run that starts beyond a point
// marks it in its first step.
void PiggyBankProgressBarUpdater::AnimationStep(float value, int& cursor) {
  SetWidth(value);
  // Once the last point is passed the cursor equals kPointCount, which is no valid index; from
  // then on only the width changes.
  if (cursor >= kPointCount) {
    return;
  }
  PiggyBankBarProgressingPoints& point = _progressBarPoints[cursor];
  if (value < point.ProgressValue) {
    point.MarkPassed(false);
    return;
  }
  point.MarkPassed(true);
  engine::Settings& store = engine::Settings::Current();
  if (!store.GetBool(BankValueReachedKey(cursor))) {
    store.SetBool(BankValueReachedKey(cursor), true);
  }
  ++cursor;
}

// The animation is stopped first, or its next step would widen the emptied bar again.
void PiggyBankProgressBarUpdater::ResetProgress() {
  _tween.Kill();
  SetWidth(_progressBarPoints[0].ProgressValue);
  for (PiggyBankBarProgressingPoints& point : _progressBarPoints) {
    point.MarkPassed(false);
  }
  ResetStoredProgress();
}

// Static, and touches stored values only. The width of 0 matches point 0, so the next
// InitProgressBar starts with an empty bar.
void PiggyBankProgressBarUpdater::ResetStoredProgress() {
  engine::Settings& store = engine::Settings::Current();
  for (int index = 0; index < kPointCount; ++index) {
    store.SetBool(BankValueReachedKey(index), false);
  }
  DataManager::SetPiggyBankProgressBarFilledLastShowedValue(0);
}

float PiggyBankProgressBarUpdater::Width() const {
  const engine::Image* bar = _progressBarImage.Get();
  return bar != nullptr ? bar->rectTransform().SizeDelta().x : 0;
}

// Changes only the length and keeps the height given in Build. Without an image it does nothing,
// and Width then reports 0.
void PiggyBankProgressBarUpdater::SetWidth(float width) {
  if (engine::Image* bar = _progressBarImage.Get()) {
    engine::RectTransform& rect = bar->rectTransform();
    rect.SetSizeDelta({width, rect.SizeDelta().y});
  }
}
