// The month candy bar's layout, its fill rule, its animation and the payments of its points.
#include "DailyMeta/CalendarProgressBarUpdater.h"

#include <algorithm>
#include <utility>

#include "Ads/AdsManager.h"
#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "DailyMeta/PointBarFill.h"
#include "core/RCManager.h"
#include "core/RCManagerKeys.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/Widgets.h"
#include "shell/DataManager.h"
#include "shell/Extentions/RectTransformExtensions.h"
#include "shell/ResourceAnimator.h"

namespace {

namespace pal = engine::palette;

// Draws a month's candy progress as a widening bar with reward points along it, and pays the coins
// of the points reached. Build lays out the parts and hands them to Setup; InitProgressBarPoints
// must then load the thresholds before an update, since a point with zero candies counts as
// reached. UpdateProgressBar turns a candy count into a width and animates from the width last
// saved for that month, while AnimationStep marks and pays points on the way. A stored flag per
// point and month keeps a payment from repeating.
constexpr float kTrackWidth = 800;
constexpr float kTrackHeight = 36;
constexpr float kCandySize = 76;

struct PointKeys {
  std::string_view candies;
  std::string_view coins;
};

// Points 1 to 4; point 0 is the empty start.
constexpr std::array<PointKeys, 4> kPointKeys = {{
    {RCManagerKeys::FIRST_CANDIES_MONTH_POINT, RCManagerKeys::FIRST_CANDIES_COINS_MONTH_POINT},
    {RCManagerKeys::SECOND_CANDIES_MONTH_POINT, RCManagerKeys::SECOND_CANDIES_COINS_MONTH_POINT},
    {RCManagerKeys::THIRD_CANDIES_MONTH_POINT, RCManagerKeys::THIRD_CANDIES_COINS_MONTH_POINT},
    {RCManagerKeys::MAX_CANDIES_ON_MONTH, RCManagerKeys::MAX_CANDIES_COINS_ON_MONTH},
}};

// Must give the same text as the month.ToString() used in UpdateProgressBar, or InitProgressBar
// would look up another entry than the one saved there.
std::string MonthText(lang::DateTime monthDate) {
  return MonthSaveStruct::Of(monthDate).ToString();
}

void ShowInterstitialIfNeeded() {
  if (AdsManager* ads = AdsManager::Instance()) {
    ads->ShowInterstitialAdIfNeeded(CalendarProgressBarUpdater::kInterstitialPlacement);
  }
}

}  // namespace

CalendarProgressBarUpdater CalendarProgressBarUpdater::Build(engine::GameObject& slot) {
  Parts parts;
  parts.enabledArrowSprite = "candy";
  parts.disabledArrowSprite = "candy_empty";
  engine::Image& track = engine::Widgets::CreatePanel(slot, "Candy bar", pal::kCounter, "pill");
  track.rectTransform().Place({0.5F, 0.5F}, {0, -10}, {kTrackWidth + kTrackHeight, kTrackHeight});
  track.SetRaycastTarget(false);
  engine::Image& fill = engine::Widgets::CreatePanel(track.gameObject(), "Fill", pal::kRed, "pill");
  // The fill starts half a track height in, at 18, and the track is that much longer at both ends.
  // A fill width therefore equals a point's ProgressValue: at 200 the fill ends at 218, the centre
  // of point 1.
  fill.rectTransform().Place({0, 0.5F}, {kTrackHeight / 2, 0}, {0, kTrackHeight - 8});
  fill.SetRaycastTarget(false);
  parts.progressBarImage = &fill;
  for (int index = 0; index < kPointCount; ++index) {
    BarProgressingPoints& point = parts.points[index];
    // Spaces the points evenly: with five points they stand at 0, 200, 400, 600 and 800.
    point.ProgressValue = kTrackWidth * static_cast<float>(index) / (kPointCount - 1);
    // The start point needs only its ProgressValue of 0. Its handles stay empty, which is why the
    // loops over looks, values and payments begin at 1.
    if (index == 0) {
      continue;
    }
    const std::string name = "Point " + std::to_string(index);
    engine::Image& candy = engine::Widgets::CreateImage(track.gameObject(), name, parts.disabledArrowSprite);
    // Subtracting half the candy's size centres it on its stop: for point 1, 18 + 200 - 38 = 180
    // is the left edge and 218 the centre.
    candy.rectTransform().Place({0, 0.5F}, {kTrackHeight / 2 + point.ProgressValue - kCandySize / 2, 0},
                                {kCandySize, kCandySize});
    candy.SetRaycastTarget(false);
    point.Arrow = &candy;
    point.CoinsSpawnPlace = &candy.rectTransform();
    engine::Image& check = engine::Widgets::CreateImage(candy.gameObject(), "Collected", "check");
    // The check mark and the coins label below use the same spot above the candy, so MarkPassed
    // has to show one and hide the other.
    check.rectTransform().Place({0.5F, 1}, {0, 44}, {48, 48});
    check.SetRaycastTarget(false);
    point.Collected.push_back(&check.gameObject());
    engine::Text& coins = engine::Widgets::CreateText(candy.gameObject(), "Coins", "",
                                                      {.fontSize = 34, .color = pal::kYellow, .wrap = false});
    coins.rectTransform().Place({0.5F, 1}, {0, 44}, {180, 44});
    point._coinsText = &coins;
    point.NotCollected.push_back(&coins.gameObject());
    engine::Text& candies = engine::Widgets::CreateText(
        candy.gameObject(), "Candies", "", {.fontSize = 32, .color = pal::kTextLight, .wrap = false});
    candies.rectTransform().Place({0.5F, 0}, {0, -42}, {140, 40});
    point._candiesText = &candies;
  }
  CalendarProgressBarUpdater bar;
  bar.Setup(std::move(parts));
  return bar;
}

void CalendarProgressBarUpdater::Setup(Parts parts) {
  _progressBarPoints = std::move(parts.points);
  _progressBarImage = parts.progressBarImage;
  _enabledArrowSprite = std::move(parts.enabledArrowSprite);
  _disabledArrowSprite = std::move(parts.disabledArrowSprite);
}

void CalendarProgressBarUpdater::InitProgressBarPoints() {
  for (int index = 1; index < kPointCount; ++index) {
    // The key table has no entry for the start point, hence the shift by one; point 0 keeps its
    // CandyValue.
    const PointKeys& keys = kPointKeys[index - 1];
    _progressBarPoints[index].SetValues(RCManager::GetCachedInt(keys.candies),
                                        RCManager::GetCachedInt(keys.coins));
  }
}

// Restores the fill last saved for the month without animating, marking or paying;
// UpdateProgressBar does those.
void CalendarProgressBarUpdater::InitProgressBar(lang::DateTime monthDate) {
  SetWidth(DataManager::GetProgressBarFillLastShowedValue(MonthText(monthDate)));
}

// Stops the animation first, because a later step would overwrite the width and marks set here.
// The saved fill and the payment flags stay, so a reset does not make a point payable again.
void CalendarProgressBarUpdater::ResetProgressBar() {
  _tween.Kill();
  SetWidth(_progressBarPoints[0].ProgressValue);
  for (int index = 1; index < kPointCount; ++index) {
    MarkPassed(index, false);
  }
}

// Point 2 gives "coins_collected_from_2_date_" plus the month's text. Changing this format would
// orphan the stored flags and let points already paid pay again.
std::string CalendarProgressBarUpdater::CoinsCollectedKey(int index, const MonthSaveStruct& month) {
  return "coins_collected_from_" + std::to_string(index) + "_date_" + month.ToString();
}

float CalendarProgressBarUpdater::TargetWidth(int collectedCandies) const {
  std::array<PointBarStop, kPointCount> stops;
  for (int i = 0; i < kPointCount; ++i) {
    stops[i] = {_progressBarPoints[i].ProgressValue, _progressBarPoints[i].CandyValue};
  }
  return PointBarFill(stops, collectedCandies);
}

// Animates from the saved fill, not from the width on screen, so a bar stopped halfway continues
// from the target it was heading for.
void CalendarProgressBarUpdater::UpdateProgressBar(int collectedCandiesThisMonth, lang::DateTime monthDate) {
  _tween.Kill();
  const MonthSaveStruct month = MonthSaveStruct::Of(monthDate);
  const int k = std::min(_progressBarPoints[kPointCount - 1].CandyValue, collectedCandiesThisMonth);
  const float target = TargetWidth(collectedCandiesThisMonth);
  const float from = DataManager::GetProgressBarFillLastShowedValue(month.ToString());
  // With nothing left to animate, the bar takes its width at once and the reached points are
  // settled by candy count instead of by width.
  if (target == from) {
    SetWidth(target);
    for (int index = 1; index < kPointCount; ++index) {
      if (k >= _progressBarPoints[index].CandyValue) {
        MarkPassed(index, true);
        // A point reached under an animation that was stopped before it got there is paid now.
        PayPoint(index, month);
      }
    }
    return;
  }
  engine::Image* bar = _progressBarImage.Get();
  // Leaves before the new fill is saved, so a later update that does have the image still animates
  // this progress.
  if (bar == nullptr) {
    return;
  }
  // A fresh cursor for each animation, held by the callback so that it carries over between steps.
  // It starts at 1 even when the saved fill lies further on: points passed earlier are marked
  // again and PayPoint turns them down.
  auto cursor = std::make_shared<int>(1);
  // The callback holds a plain this pointer, so the updater must neither move nor be destroyed
  // while the tween runs.
  _tween = engine::Tweens::Float(bar, from, target, kAnimationSeconds, [this, month, cursor](float value) {
    AnimationStep(value, month, *cursor);
  });
  // Saved as the animation starts, not when it ends. If it is cut short, the next update with the
  // same count finds equal widths and settles the points directly.
  DataManager::SetProgressBarFillLastShowedValue(month.ToString(), target);
}

// Handles at most one point per step and tests only the one at the cursor, so ProgressValue must
// rise with the index. With points at 200 and 400, a value of 150 waits, 210 marks point 1, and
// point 2 then waits for 400.
void CalendarProgressBarUpdater::AnimationStep(float value, const MonthSaveStruct& month, int& cursor) {
  SetWidth(value);
  if (cursor >= kPointCount) {
    return;
  }
  if (value < _progressBarPoints[cursor].ProgressValue) {
    ShowInterstitialIfNeeded();
    return;
  }
  MarkPassed(cursor, true);
  if (!PayPoint(cursor, month)) {
    ShowInterstitialIfNeeded();
  }
  ++cursor;
}

// Returns true only when this call made the payment; AnimationStep uses that to skip the
// interstitial request on a paying step.
bool CalendarProgressBarUpdater::PayPoint(int index, const MonthSaveStruct& month) {
  const std::string key = CoinsCollectedKey(index, month);
  engine::Settings& store = engine::Settings::Current();
  if (store.GetBool(key)) {
    return false;
  }
  // Set before the coins are given, so a repeated call for the same point and month stops at the
  // check above.
  store.SetBool(key, true);
  const BarProgressingPoints& point = _progressBarPoints[index];
  // Without a spawn place the coins are still paid, with their animation starting from the zero
  // position.
  engine::Vector2 from{0, 0};
  if (const engine::RectTransform* place = point.CoinsSpawnPlace.Get()) {
    from = Extentions::RectTransformExtensions::WorldCenter(*place);
  }
  ResourceAnimator::ChangeQuantityAnimated(ResourceItem::Coin, point.CoinsValue, from, kPurpose, 0.1F, 2.5F);
  AndroidIosFirebaseAnalyticsManager::SendEvent(
      "calendar_reward", {{"session_uuid", DataManager::GameSessionID()}, {"reward", point.CoinsValue}},
      true);
  return true;
}

// Runs the normal update for the current month, so a custom count also saves the fill and can pay
// real points.
void CalendarProgressBarUpdater::SetCustomCandiesCount() {
  if (isCustomCandiesCount) {
    UpdateProgressBar(CustomCandiesCount, engine::Time::Now());
  }
}

float CalendarProgressBarUpdater::Width() const {
  const engine::Image* bar = _progressBarImage.Get();
  return bar != nullptr ? bar->rectTransform().SizeDelta().x : 0;
}

void CalendarProgressBarUpdater::SetWidth(float width) {
  if (engine::Image* bar = _progressBarImage.Get()) {
    engine::RectTransform& rect = bar->rectTransform();
    // Changes the width alone; the height set in Build is kept.
    rect.SetSizeDelta({width, rect.SizeDelta().y});
  }
}

void CalendarProgressBarUpdater::MarkPassed(int index, bool passed) {
  _progressBarPoints[index].MarkPassed(passed, _enabledArrowSprite, _disabledArrowSprite);
}
