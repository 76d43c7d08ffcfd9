// The offer card.
#include "plant/PlantCardOfferView.h"

#include "engine/Palette.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Widgets.h"
#include "plant/PlantsConfigManager.h"
#include "shell/FitLabelToWidth.h"

namespace plant {
namespace {

// As wide as the card's picture area, so the pill never spills over the card's edges.
constexpr float kTimerWidth = 170;
// Taken off both sides of the pill, which leaves 170 - 2 × 8 = 154 for the label.
constexpr float kTimerPadding = 8;
constexpr float kTimerFontSize = 30;

}  // namespace

// Gives the root no size of its own; the picture stretches to whatever size the root has and keeps
// its proportions.
PlantCardOfferView& PlantCardOfferView::Create(engine::GameObject& parent) {
  engine::RectTransform& root = engine::Widgets::CreateElement(parent, "PlantCardOfferView");
  auto& view = root.gameObject().AddComponent<PlantCardOfferView>();
  view._offerImage = engine::Widgets::CreateImage(root.gameObject(), "Offer", "");
  view._offerImage->rectTransform().Stretch();
  view._offerImage->SetPreserveAspect(true);
  engine::Image& pill =
      engine::Widgets::CreatePanel(root.gameObject(), "Timer", engine::palette::kCounter, "pill");
  pill.rectTransform().Place({0.5F, 0}, {0, 0}, {kTimerWidth, 50});
  engine::Text& label =
      engine::Widgets::CreateText(pill.gameObject(), "Text", "", {.fontSize = kTimerFontSize});
  // Keeps the countdown on one line, so a long one is dealt with by the width fitting below and
  // not by a second line.
  label.SetWrap(false);
  label.rectTransform().Stretch(kTimerPadding, 0, kTimerPadding, 0);
  // The longest countdowns ("23 Std. 43 Min.") are wider than the card.
  FitLabelToWidth::AddTo(label);
  view._timerText = pill.gameObject().AddComponent<::TimerText>();
  // Ties the timer to its label; SetTimer goes through this component and never touches the text
  // directly.
  view._timerText->SetTimerLabel(&label);
  return view;
}

// Changes only the picture, so the countdown is set separately through SetTimer. An offer without
// a sprite gets an empty sprite name, which replaces the previous offer's picture.
void PlantCardOfferView::Init(const std::string& plantOfferId) {
  const engine::Sprite* sprite =
      PlantsConfigManager::Instance()->GetPlantOfferConfig(plantOfferId).CardSprite();
  _offerImage->SetSprite(sprite != nullptr ? sprite->Name() : "");
}

void PlantCardOfferView::SetTimer(int seconds) {
  _timerText->UpdateTimer(seconds);
}

}  // namespace plant
