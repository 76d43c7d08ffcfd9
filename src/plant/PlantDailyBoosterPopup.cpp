// The booster popup, its template and the activation of a booster.
#include "plant/PlantDailyBoosterPopup.h"

#include <algorithm>

#include "Analytics/AnalyticsEvents.h"
#include "core/Console.h"
#include "engine/HorizontalOrVerticalLayoutGroup.h"
#include "engine/Localization.h"
#include "engine/Palette.h"
#include "engine/PopupDatabase.h"
#include "engine/Widgets.h"
#include "plant/PlantPopups.h"
#include "plant/PlantsConfigManager.h"
#include "plant/PlantsDataManager.h"
#include "shell/Dialogs/PopupLayout.h"

namespace plant {
namespace {

namespace pal = engine::palette;

// The chain's progress stops of the layout: one per booster.
constexpr float kFillAmounts[] = {0.0F, 0.5F, 1.0F};

}  // namespace

// Builds the booster popup and keeps it in step with PlantsDataManager. Register stores a builder
// that creates the widgets and puts them in the popup's fields, which the drawing methods rely on.
// Show then runs Init, which draws the state, creates a tile per booster and subscribes to the
// data events. Those events lead to Redraw, while a tile's finished video starts its booster.
// Update moves the countdown and bar as long as the timer is visible, and HideInternal ends the
// subscriptions.
void PlantDailyBoosterPopup::Register() {
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    PopupLayout::Panel panel =
        PopupLayout::CreatePanel(root, 1200, "Plants/plant_daily_booster_popup_title", {});
    auto& popup = root.AddComponent<PlantDailyBoosterPopup>();
    engine::GameObject& body = panel.panel;
    // The panel is created with an empty message, and the label is switched off because the timer
    // and tiles fill the body instead.
    panel.message.gameObject().SetActive(false);
    PopupLayout::AddCloseButton(body).OnClick().Subscribe(popup, [&popup] { popup.CloseClick(); });

    engine::Image& timer = engine::Widgets::CreatePanel(body, "Timer", pal::kCounter, "pill");
    timer.rectTransform().Place({0.5F, 1}, {0, -240}, {660, 110});
    // The icon, countdown, bonus and bar are all children of this object, so switching it off
    // hides them together, and Update uses its visibility as its signal to run.
    popup._timerContent = timer.gameObject();
    popup._timerImage = engine::Widgets::CreateImage(timer.gameObject(), "Icon", "");
    popup._timerImage->rectTransform().Place({0, 0.5F}, {50, 0}, {70, 70});
    // Wide enough for the longest countdown ("59 Min. 59 Sek.") on one line between the icon and the bonus.
    engine::Text& timerText = engine::Widgets::CreateText(timer.gameObject(), "Text", "", {.fontSize = 40});
    timerText.rectTransform().Place({0.5F, 0.5F}, {0, 10}, {370, 60});
    popup._timerText = timer.gameObject().AddComponent<TimerText>();
    // The component needs its label before Update first calls UpdateTimer.
    popup._timerText->SetTimerLabel(&timerText);
    popup._timerCurrencyText =
        engine::Widgets::CreateText(timer.gameObject(), "Oxygen", "", {.fontSize = 40});
    popup._timerCurrencyText->rectTransform().Place({1, 0.5F}, {-40, 0}, {90, 80});
    // The bar runs on its own track under the countdown, clear of the icon and the bonus.
    engine::Image& track = engine::Widgets::CreateImage(timer.gameObject(), "BarTrack", "pill");
    track.rectTransform().Place({0.5F, 0}, {0, 14}, {370, 14});
    track.SetColor(pal::kChip);
    popup._timerBarImage = engine::Widgets::CreateImage(track.gameObject(), "Bar", "pill");
    popup._timerBarImage->rectTransform().Stretch();
    popup._timerBarImage->SetColor(pal::kGreen);
    // The bar covers the whole track and is revealed by its fill amount; Update relies on the
    // Filled type for that.
    popup._timerBarImage->SetType(engine::ImageType::Filled);
    popup._timerBarImage->SetFillMethod(engine::FillMethod::Horizontal);
    engine::Text& inactive = engine::Widgets::CreateText(
        body, "TimerInactive", engine::Localization::Translate("Plants/plant_daily_booster_popup_inactive"),
        {.fontSize = 40, .bold = false});
    inactive.rectTransform().Place({0.5F, 1}, {0, -230}, {800, 90});
    // Sits in nearly the same place as the timer, so only one of them may be active;
    // DrawTimerAndProgress switches them in opposite ways.
    popup._timerInactiveContent = inactive.gameObject();

    popup._progressSlider = engine::Widgets::CreateProgressBar(body, "Progress");
    popup._progressSlider->rectTransform().Place({0.5F, 1}, {0, -385}, {700, 30});
    for (std::size_t i = 0; i < std::size(kFillAmounts); ++i) {
      engine::Image& circle = engine::Widgets::CreateImage(body, "Circle", "circle");
      // The centres fall at x -350, 0 and 350, which are the left end, middle and right end of the
      // 700-wide bar, matching the fills 0, 0.5 and 1.
      circle.rectTransform().Place({0.5F, 1}, {-350 + 350 * static_cast<float>(i), -385}, {50, 50});
      circle.SetColor(pal::kGreen);
      // The order matters: DrawTimerAndProgress uses the number of activated boosters as an index
      // into this list.
      popup._sliderParameters.push_back({kFillAmounts[i], circle.gameObject()});
    }

    engine::RectTransform& tiles = engine::Widgets::CreateElement(body, "Tiles");
    tiles.Place({0.5F, 0.5F}, {0, -160}, {960, 560});
    auto& row = tiles.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(20);
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    row.SetChildForceExpandWidth(false);
    // Tiles keep the size they are built with; they carry no layout sizes of their own to be given.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    popup._contentTransform = tiles.gameObject();
  });
}

void PlantDailyBoosterPopup::Show() {
  // Init runs at each successful Show, because the kept instance may hold an outdated state; it is
  // skipped when no popup comes back.
  if (PlantDailyBoosterPopup* popup = ShowKept<PlantDailyBoosterPopup>()) {
    popup->Init();
  }
}

PlantDailyBoosterPopup* PlantDailyBoosterPopup::Instance() {
  return KeptInstance<PlantDailyBoosterPopup>();
}

void PlantDailyBoosterPopup::Init() {
  DrawTimerAndProgress();
  PlantsDataManager& data = PlantsDataManager::Instance();
  for (engine::Handle<PlantDailyBoosterView>& tile : _dailyBoosterViews) {
    if (PlantDailyBoosterView* view = tile.Get()) {
      engine::Destroy(view->gameObject());
    }
  }
  _dailyBoosterViews.clear();
  for (const PlantDailyBooster* booster : data.GetPlantDailyBoostersAll()) {
    PlantDailyBoosterView& tile = PlantDailyBoosterView::Create(*_contentTransform);
    tile.Init(booster->Id);
    tile.OnRewardedVideoCompleted().Subscribe(
        *this, [this](const std::string& id) { OnRewardedVideoCompleted(id); });
    _dailyBoosterViews.emplace_back(tile);
  }
  // Removing earlier handlers first keeps a repeated Init from stacking them, which would redraw
  // several times per event.
  data.OnPlantDailyBoosterChanged().Unsubscribe(*this);
  data.OnPlantDailyBoosterCompleted().Unsubscribe(*this);
  data.OnPlantDailyBoostersResets().Unsubscribe(*this);
  data.OnPlantDailyBoosterChanged().Subscribe(*this, [this](const std::string&) { Redraw(); });
  data.OnPlantDailyBoosterCompleted().Subscribe(*this, [this] { Redraw(); });
  data.OnPlantDailyBoostersResets().Subscribe(*this, [this] { Redraw(); });
  // Sent from Init and not from Redraw, so data changes while the popup is open don't count as
  // another opening.
  AnalyticsEvents::SendPlantOpenDailyBoosterAnalytics();
}

void PlantDailyBoosterPopup::DrawTimerAndProgress() {
  PlantsDataManager& data = PlantsDataManager::Instance();
  const PlantDailyBoosterSelectData& selected = data.GetPlantDailyBoosterSelectData();
  _timerContent->SetActive(selected.IsStarted);
  _timerInactiveContent->SetActive(!selected.IsStarted);
  // The config lookup stays inside this branch, so without a started booster the selected id is
  // not looked up.
  if (selected.IsStarted) {
    const PlantDailyBoosterConfig& last =
        PlantsConfigManager::Instance()->GetPlantDailyBoosterConfig(selected.Id);
    _timerImage->SetSprite(last.SpriteTimer() != nullptr ? last.SpriteTimer()->Name() : "");
    _timerCurrencyText->SetText("+" + std::to_string(last.BonusOxygen()));
  }
  // Logs but carries on: with no stops, shown becomes 0, the slider gets 0 and the loop below has
  // nothing to do.
  if (_sliderParameters.empty()) {
    Debugging::Console::LogError("Plant booster progress parameters is null or empty!");
  }
  std::size_t activated = 0;
  for (const PlantDailyBooster* booster : data.GetPlantDailyBoostersAll()) {
    activated += booster->IsActivated ? 1 : 0;
  }
  // More activated boosters than stops is outside the data model; the last stop stands for the rest.
  const std::size_t shown = std::min(activated, _sliderParameters.size());
  // With two boosters activated, shown is 2, the slider takes stop 1 (0.5) and the first two
  // circles light up. A single one gives stop 0, so its circle is lit while the bar is still at 0.
  _progressSlider->SetValue(shown >= 1 ? _sliderParameters[shown - 1].FillAmount : 0);
  for (std::size_t i = 0; i < _sliderParameters.size(); ++i) {
    _sliderParameters[i].ProgressCircleActive->SetActive(i < shown);
  }
}

// Refreshes the existing tiles instead of building new ones, so the video subscriptions made in
// Init stay in place.
void PlantDailyBoosterPopup::Redraw() {
  DrawTimerAndProgress();
  for (engine::Handle<PlantDailyBoosterView>& tile : _dailyBoosterViews) {
    tile->ReInit();
  }
}

void PlantDailyBoosterPopup::Update() {
  // Skips the countdown work while the timer or a parent is inactive, as when no booster is
  // started.
  if (!_timerContent->ActiveInHierarchy()) {
    return;
  }
  PlantsDataManager& data = PlantsDataManager::Instance();
  const auto left = data.GetSecondsLeftBeforePlantDailyBoosterComplete();
  _timerText->UpdateTimer(static_cast<std::int32_t>(left));
  const auto total =
      static_cast<double>(PlantsConfigManager::Instance()->GetSecondsBeforeDailyBoosterComplete(
          data.GetPlantDailyBoosterSelectData().Id));
  // The bar shows the elapsed share, so it grows as time runs out: 3600 seconds in total with 900
  // left gives 0.75. Working in double avoids integer division, and a total of 0 gives an empty
  // bar instead of a division by zero.
  _timerBarImage->SetFillAmount(total > 0 ? static_cast<float>((total - static_cast<double>(left)) / total)
                                          : 0);
}

// Starts the booster before reporting it, and does no drawing itself; the popup redraws through
// the data manager's events.
void PlantDailyBoosterPopup::OnRewardedVideoCompleted(const std::string& dailyBoosterId) {
  PlantsDataManager::Instance().StartDailyBooster(dailyBoosterId);
  AnalyticsEvents::SendPlantChangeDailyBoosterAnalytics();
}

void PlantDailyBoosterPopup::HideInternal() {
  BasePopup::HideInternal();
  PlantsDataManager& data = PlantsDataManager::Instance();
  // Without these calls, data events could still redraw the popup after it is hidden.
  data.OnPlantDailyBoosterChanged().Unsubscribe(*this);
  data.OnPlantDailyBoosterCompleted().Unsubscribe(*this);
  data.OnPlantDailyBoostersResets().Unsubscribe(*this);
  for (engine::Handle<PlantDailyBoosterView>& tile : _dailyBoosterViews) {
    // A tile may no longer exist at this point, so the handle is resolved and checked before its
    // event is touched.
    if (PlantDailyBoosterView* view = tile.Get()) {
      view->OnRewardedVideoCompleted().Unsubscribe(*this);
    }
  }
  _dailyBoosterViews.clear();
}

}  // namespace plant
