// The booster tile, its layout and its drawing.
#include "plant/PlantDailyBoosterView.h"

#include "Ads/AdsManager.h"
#include "engine/Localization.h"
#include "engine/Palette.h"
#include "engine/Widgets.h"
#include "plant/PlantsConfigManager.h"
#include "plant/PlantsDataManager.h"
#include "shell/Dialogs/PopupLayout.h"
#include "shell/PopupSounds.h"
#include "shell/RewardedVideo.h"

namespace plant {
namespace {

namespace pal = engine::palette;

// Builds a booster tile once, then redraws it from data. Create makes the widgets and two
// alternative button groups and attaches a rewarded video to the real button; Init stores the
// booster id, and ReInit reads that booster's state and configuration to update the tile. A
// completed video comes back through RewardedVideoCompleted, which announces the id without
// changing the booster or redrawing, so the new state shows at the next ReInit. Both buttons come
// from this one helper with equal size and place, so switching groups does not move the button.
engine::Button& CreateAdButton(engine::GameObject& parent, const char* name) {
  engine::Button& button = engine::Widgets::CreateButton(parent, name, "", {.label = {.fontSize = 36}});
  button.rectTransform().Place({0.5F, 0}, {0, 70}, {240, 100});
  return button;
}

}  // namespace

// Returns a tile that has no booster yet. Init must follow, because ReInit and the completion
// event both use the stored id.
PlantDailyBoosterView& PlantDailyBoosterView::Create(engine::GameObject& parent) {
  engine::Image& tile = engine::Widgets::CreatePanel(parent, "PlantDailyBoosterView", pal::kChip, "tile");
  tile.rectTransform().SetSizeDelta({270, 560});
  engine::GameObject& root = tile.gameObject();
  auto& view = root.AddComponent<PlantDailyBoosterView>();
  view._adButtonColor = pal::kGreen;
  view._adButtonLockedColor = pal::Rgb(0x6B6780);
  view._boosterCanvasGroup = root.AddComponent<engine::CanvasGroup>();
  view._boosterImage = engine::Widgets::CreateImage(root, "Booster", "");
  view._boosterImage->rectTransform().Place({0.5F, 1}, {0, -120}, {170, 170});
  view._lockImage = engine::Widgets::CreateImage(root, "Lock", "lock");
  view._lockImage->rectTransform().Place({0.5F, 1}, {0, -120}, {90, 90});
  view._markImage = engine::Widgets::CreateImage(root, "Mark", "check");
  view._markImage->rectTransform().Place({1, 1}, {-50, -50}, {70, 70});
  view._timeText = engine::Widgets::CreateText(root, "Time", "", {.fontSize = 40});
  view._timeText->rectTransform().Place({0.5F, 1}, {0, -275}, {250, 70});
  // The oxygen bonus reads "+5" and the oxygen icon, the two centred together: the amount ends just right
  // of the centre, where a short amount and the icon balance.
  view._currencyText = engine::Widgets::CreateText(
      root, "Oxygen", "", {.fontSize = 40, .alignment = engine::TextAnchor::MiddleRight});
  // Horizontally the box is centred at -70 and 150 wide, so its right edge is at -70 + 75 = 5. The
  // icon, centred at 35 and 48 wide, starts at 35 - 24 = 11, which leaves a gap of 6.
  view._currencyText->rectTransform().Place({0.5F, 1}, {-70, -335}, {150, 70});
  engine::Image& oxygen = engine::Widgets::CreateImage(root, "OxygenIcon", "oxygen");
  oxygen.rectTransform().Place({0.5F, 1}, {35, -346}, {48, 48});
  oxygen.SetRaycastTarget(false);

  engine::RectTransform& ad = engine::Widgets::CreateElement(root, "AdButtonContent");
  ad.Stretch();
  view._adButtonContent = ad.gameObject();
  view._adButton = CreateAdButton(ad.gameObject(), "Watch");
  view._adButtonText = PopupLayout::LabelOf(*view._adButton);
  // The video can finish after the tile is gone, so the callback captures a handle and checks it
  // instead of keeping a reference to the view.
  engine::Handle<PlantDailyBoosterView> handle = view;
  RewardedVideo::Current().Attach(*view._adButton, kVideoPlacement,
                                  {[] {},
                                   [handle] {
                                     if (PlantDailyBoosterView* tile = handle.Get()) {
                                       tile->RewardedVideoCompleted();
                                     }
                                   },
                                   [] {}});
  engine::RectTransform& dummy = engine::Widgets::CreateElement(root, "DummyAdButtonContent");
  dummy.Stretch();
  view._dummyAdButtonContent = dummy.gameObject();
  view._adDummyButton = CreateAdButton(dummy.gameObject(), "Locked");
  // This button is a placeholder with no video attached. Its label is set once below, since ReInit
  // changes only its colour.
  view._adDummyButton->SetInteractable(false);
  PopupLayout::LabelOf(*view._adDummyButton)
      .SetText(engine::Localization::Translate("Rewarded video button watch"));
  return view;
}

void PlantDailyBoosterView::Init(const std::string& dailyBoosterId) {
  _dailyBoosterId = dailyBoosterId;
  ReInit();
}

// Can be called repeatedly: it takes the state afresh from the two managers and sets both sides of
// each switch, so nothing from an earlier drawing remains.
void PlantDailyBoosterView::ReInit() {
  const PlantDailyBooster& booster = PlantsDataManager::Instance().GetDailyBooster(_dailyBoosterId);
  const PlantDailyBoosterConfig& config =
      PlantsConfigManager::Instance()->GetPlantDailyBoosterConfig(_dailyBoosterId);
  const bool adsReady = AdsManager::Initialized();
  // An activated booster is dimmed to 0.5; the other states get full alpha, which also undoes an
  // earlier dimming.
  _boosterCanvasGroup->SetAlpha(booster.IsActivated ? _boosterActiveCanvasGroupAlpha : 1);
  const engine::Sprite* sprite = booster.IsUnlocked ? config.Sprite() : config.SpriteLocked();
  // A configuration without a sprite gives an empty name, so the null pointer is never
  // dereferenced.
  _boosterImage->SetSprite(sprite != nullptr ? sprite->Name() : "");
  _lockImage->gameObject().SetActive(!booster.IsUnlocked);
  _markImage->gameObject().SetActive(booster.IsActivated);
  _timeText->SetText("+" + engine::Localization::Format("Plants/plant_time", config.TimeInMinutes()));
  _currencyText->SetText("+" + std::to_string(config.BonusOxygen()));
  // At most one button group is visible: unlocked and not activated shows the real button, locked
  // and not activated shows the placeholder, and activated shows neither.
  _adButtonContent->SetActive(booster.IsUnlocked && !booster.IsActivated);
  _dummyAdButtonContent->SetActive(!booster.IsUnlocked && !booster.IsActivated);
  // Interactability, label and colour all follow the one adsReady value read above, so they agree
  // within a redraw.
  _adButton->SetInteractable(adsReady);
  _adButtonText->SetText(engine::Localization::Translate(adsReady ? "Rewarded video button watch"
                                                                  : "Rewarded video button load"));
  // The real button is visible only for an unlocked booster, so there the colour depends on
  // adsReady alone.
  _adButton->GetComponent<engine::Image>()->SetColor(booster.IsUnlocked && adsReady ? _adButtonColor
                                                                                    : _adButtonLockedColor);
  _adDummyButton->GetComponent<engine::Image>()->SetColor(booster.IsUnlocked ? _adButtonColor
                                                                             : _adButtonLockedColor);
}

// Subscribers receive the id before the click sound is played.
void PlantDailyBoosterView::RewardedVideoCompleted() {
  onRewardedVideoCompleted_.Invoke(_dailyBoosterId);
  PopupSounds::Play(_clickSoundData);
}

}  // namespace plant
