// The oxygen popup's credit, booster area and hand-over, and its template.
#include "plant/PlantOxygenPopup.h"

#include <utility>
#include <vector>

#include "engine/Localization.h"
#include "engine/Palette.h"
#include "engine/PopupDatabase.h"
#include "engine/PopupManager.h"
#include "engine/Process.h"
#include "engine/Widgets.h"
#include "game/EndGameDialog.h"
#include "plant/PlantDailyBoosterPopup.h"
#include "plant/PlantsDataManager.h"
#include "shell/Dialogs/PopupLayout.h"
#include "shell/Dialogs/ShopDialog.h"
#include "shell/Extentions/RandomExtensions.h"
#include "shell/ResourceAnimator.h"

namespace plant {
namespace {

namespace pal = engine::palette;
using engine::Widgets;

// Shows the oxygen earned by a solved level, credits it after a delay, keeps the daily booster
// area current and leads on to the end-of-level popup. Show registers the template, keeps the
// instance and the end-of-level callback, and calls Init, which sets the texts, starts the delayed
// credit and subscribes to the booster events. Those events redraw the booster area until
// HideInternal ends the subscriptions. Closing hides the popup first and then hands over the pack,
// the word count and a callback that saves the level's record.
struct PlantOxygenPopupStatics {
  engine::Handle<PlantOxygenPopup> instance;
};

constexpr float kCreditIconsDelay = 0.1F;
constexpr float kCreditSpawnOffset = 2.5F;

// Adds a tinted glow that ignores raycasts, so it takes no clicks, and returns its rotation tween.
// `seconds` is handed to the tween as its rotate duration; the popup keeps the tween so that Init
// can initialise it at each showing.
RectRotateTween& Glow(engine::GameObject& parent, const std::string& name, engine::Color color, float size,
                      float seconds) {
  engine::Image& glow = Widgets::CreateImage(parent, name, "sphere_glow");
  glow.SetColor(color);
  glow.SetRaycastTarget(false);
  glow.rectTransform().Place({0.5F, 0.5F}, {0, 90}, {size, size});
  auto& rotate = glow.gameObject().AddComponent<RectRotateTween>();
  rotate.SetRectTransform(&glow.rectTransform());
  rotate.SetRotateDuration(seconds);
  return rotate;
}

}  // namespace

void PlantOxygenPopup::Register() {
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    PopupLayout::Panel panel = PopupLayout::CreatePanel(root, 1100, {}, {});
    auto& popup = root.AddComponent<PlantOxygenPopup>();
    popup._titleText = &panel.title;
    popup._glowRayRectRotateTween = &Glow(panel.panel, "GlowRay", {1, 0.95F, 0.6F, 0.5F}, 420, 8);
    popup._glowShineRectRotateTween = &Glow(panel.panel, "GlowShine", {0.6F, 0.9F, 1, 0.6F}, 300, 5);
    engine::Image& oxygen = Widgets::CreateImage(panel.panel, "Oxygen", "oxygen");
    oxygen.rectTransform().Place({0.5F, 0.5F}, {0, 110}, {200, 200});
    popup._oxygensAnimationStart = &oxygen.rectTransform();
    popup._rewardOxygensText = &Widgets::CreateText(panel.panel, "Reward", "", {.fontSize = 80});
    popup._rewardOxygensText->rectTransform().Place({0.5F, 0.5F}, {0, -40}, {400, 100});

    engine::Image& booster = Widgets::CreatePanel(panel.panel, "DailyBooster", pal::kChip, "tile");
    booster.rectTransform().Place({0.5F, 0}, {0, 280}, {760, 170});
    booster.gameObject().AddComponent<engine::Button>().OnClick().Subscribe(
        popup, [&popup] { popup.DailyBoosterClick(); });
    engine::Text& hint = Widgets::CreateText(
        booster.gameObject(), "Hint", engine::Localization::Translate("Plants/plant_oxygen_popup_hint"),
        {.fontSize = 36, .bold = false});
    hint.rectTransform().Stretch(180, 10, 20, 10);
    // The whole text object is kept, as RefreshDailyBooster switches the hint on and off and does
    // not change its wording.
    popup._hintMessageImage = &hint.gameObject();
    engine::Image& inactive = Widgets::CreateImage(booster.gameObject(), "Inactive", "plant_booster");
    inactive.rectTransform().Place({0, 0.5F}, {90, 0}, {120, 120});
    popup._dailyBoosterInactiveImage = &inactive.gameObject();
    engine::Image& active = Widgets::CreateImage(booster.gameObject(), "Active", "plant_booster");
    active.rectTransform().Place({0, 0.5F}, {90, 0}, {120, 120});
    popup._dailyBoosterActiveImage = &active;
    // The bonus and the timer are children of the active picture, so switching that picture off
    // hides both of them with it.
    engine::Text& bonus = Widgets::CreateText(active.gameObject(), "Bonus", "", {.fontSize = 44});
    bonus.rectTransform().Place({1, 0.5F}, {200, 25}, {170, 60});
    popup._dailyBoosterOxygensText = &bonus;
    engine::Text& time =
        Widgets::CreateText(active.gameObject(), "Timer", "", {.fontSize = 36, .bold = false});
    time.rectTransform().Place({1, 0.5F}, {510, -30}, {480, 50});
    popup._dailyBoosterTimerText = &active.gameObject().AddComponent<TimerText>();
    popup._dailyBoosterTimerText->SetTimerLabel(&time);

    panel.title.rectTransform().Place({0.5F, 1}, {0, -170}, {760, 110});

    PopupLayout::AddButton(panel.panel, "Continue", "Plants/plant_oxygen_popup_continue", 0, pal::kGreen)
        .OnClick()
        .Subscribe(popup, [&popup] { popup.CloseClick(); });
  });
}

// When ShowInternal gives no popup, the method returns before Init: the kept instance stays as it
// was, no credit is started and `endOfLevel` is not called.
void PlantOxygenPopup::Show(std::string_view packId, const PlayedLevelAnalyst& analyst,
                            EndOfLevel endOfLevel) {
  Register();
  PlantOxygenPopup* popup = ShowInternal<PlantOxygenPopup>(kName);
  if (popup == nullptr) {
    return;
  }
  engine::Process::Current().State<PlantOxygenPopupStatics>().instance = popup;
  popup->_endOfLevel = std::move(endOfLevel);
  popup->Init(packId, analyst);
}

PlantOxygenPopup* PlantOxygenPopup::Instance() {
  return engine::Process::Current().State<PlantOxygenPopupStatics>().instance.Get();
}

void PlantOxygenPopup::Init(std::string_view packId, const PlayedLevelAnalyst& analyst) {
  _packId = std::string(packId);
  // A shared copy, because the save callback made in CloseClick needs the record and may run after
  // the popup is gone.
  _analyst = std::make_shared<PlayedLevelAnalyst>(analyst);

  std::vector<std::string> titles;
  for (const std::string& term : engine::Localization::TermsOfCategory(kComplimentsCategory)) {
    // Terms with an empty translation are left out, so that they cannot be picked as the title.
    if (std::string title = engine::Localization::Translate(term); !title.empty()) {
      titles.push_back(std::move(title));
    }
  }
  _titleText->SetText(Extentions::RandomExtensions::Random(titles));

  PlantsDataManager& data = PlantsDataManager::Instance();
  // With 10 for the level and a booster bonus of 5 the text reads "+15". The delayed credit
  // captures this same amount, so a booster that starts or ends during the delay changes neither
  // the text nor the credit.
  const int amount =
      PlantsConfigManager::Instance()->GetOxygenForLevelComplete() + data.GetDailyBoosterBonusOxygens();
  _rewardOxygensText->SetText("+" + std::to_string(amount));
  _glowRayRectRotateTween->Init();
  _glowShineRectRotateTween->Init();
  _oxygenTween.Kill();
  // Owned by the popup canvas, which outlives the popup: the oxygen comes even when the popup is closed
  // first.
  engine::Handle<engine::RectTransform> start = _oxygensAnimationStart;
  // The position is taken now as a spare: if the oxygen picture is gone when the delay ends, the
  // icons start from here instead.
  const engine::Vector2 fallback = _oxygensAnimationStart->Position();
  // The callback captures a handle and plain values but not the popup, which lets it run after the
  // popup has been destroyed. Capturing `this` here would break that.
  _oxygenTween =
      engine::Tweens::DelayedCall(&engine::PopupManager::PopupCanvas(), kCreditDelaySeconds,
                                  [start, fallback, amount] {
                                    ResourceAnimator::ChangeQuantityAnimated(
                                        ResourceItem::Oxygen, amount, start ? start->Position() : fallback,
                                        "", kCreditIconsDelay, kCreditSpawnOffset);
                                    PlantsDataManager::ProcessOxygenBoolData();
                                  })
          .SetTimeBase(engine::TimeBase::Real);

  // Drawn once directly, since the subscriptions below only bring later changes.
  RefreshDailyBooster();
  // The three booster events lead to the same full redraw. Their callbacks hold a bare `this`, so
  // the subscriptions must not outlive the popup; HideInternal ends them.
  boosterChanged_ =
      data.OnPlantDailyBoosterChanged().Subscribe([this](const std::string&) { RefreshDailyBooster(); });
  boosterCompleted_ = data.OnPlantDailyBoosterCompleted().Subscribe([this] { RefreshDailyBooster(); });
  boostersReset_ = data.OnPlantDailyBoostersResets().Subscribe([this] { RefreshDailyBooster(); });
}

// Redraws the booster area from the manager's current selection and not from the event's
// arguments, so it can be called repeatedly and in response to each event. The hint and the
// inactive picture show while no booster is started, the active picture once one is.
void PlantOxygenPopup::RefreshDailyBooster() {
  PlantsDataManager& data = PlantsDataManager::Instance();
  const PlantDailyBoosterSelectData& select = data.GetPlantDailyBoosterSelectData();
  _hintMessageImage->SetActive(!select.IsStarted);
  _dailyBoosterInactiveImage->SetActive(!select.IsStarted);
  _dailyBoosterActiveImage->gameObject().SetActive(select.IsStarted);
  // The booster's config is looked up by the selected id only when a booster has been started.
  if (!select.IsStarted) {
    return;
  }
  const PlantDailyBoosterConfig& booster =
      PlantsConfigManager::Instance()->GetPlantDailyBoosterConfig(select.Id);
  // Without a menu sprite the picture keeps the one it has, which is the template's or one set by
  // an earlier redraw.
  if (booster.SpriteMenu() != nullptr) {
    _dailyBoosterActiveImage->SetSprite(booster.SpriteMenu()->Name());
  }
  _dailyBoosterOxygensText->SetText("+" + std::to_string(booster.BonusOxygen()));
}

void PlantOxygenPopup::Update() {
  BasePopup::Update();
  // ActiveSelf is the flag that RefreshDailyBooster sets, so the countdown is updated only while a
  // booster is shown as started. The handle is tested first, as it may be empty.
  if (_dailyBoosterActiveImage && _dailyBoosterActiveImage->gameObject().ActiveSelf()) {
    _dailyBoosterTimerText->UpdateTimer(static_cast<std::int32_t>(
        PlantsDataManager::Instance().GetSecondsLeftBeforePlantDailyBoosterComplete()));
  }
}

void PlantOxygenPopup::OpenShop() {
  ShopDialog::Show();
}

void PlantOxygenPopup::DailyBoosterClick() {
  PlantDailyBoosterPopup::Show();
}

// Overridden so that hiding the popup also ends its booster subscriptions. The oxygen tween is
// deliberately not killed here, as the credit has to come even after an early close.
void PlantOxygenPopup::HideInternal() {
  BasePopup::HideInternal();
  boosterChanged_.Unsubscribe();
  boosterCompleted_.Unsubscribe();
  boostersReset_.Unsubscribe();
}

void PlantOxygenPopup::CloseClick() {
  // Hidden before the next popup is opened. The lines below still read members, so hiding must
  // leave this object alive until the method returns.
  HideInternal();
  // The local copy is captured by `save` and shares ownership of the record, so that the record
  // lives as long as the callback does. Without a record the word count is 0 and saving does
  // nothing.
  std::shared_ptr<PlayedLevelAnalyst> analyst = _analyst;
  const int wordsCount = analyst != nullptr ? analyst->LevelWordsCount() : 0;
  std::function<void()> save = [analyst] {
    if (analyst != nullptr) {
      analyst->Save();
    }
  };
  // A callback given to Show takes the place of EndGameDialog; the return keeps both from opening.
  if (_endOfLevel) {
    _endOfLevel(_packId, wordsCount, std::move(save));
    return;
  }
  EndGameDialog::Show(_packId, wordsCount, std::move(save));
}

}  // namespace plant
