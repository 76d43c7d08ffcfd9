// The card with its experience bar.
#include "plant/PlantCardProgressView.h"

#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/Widgets.h"
#include "plant/PlantsConfigManager.h"
#include "plant/PlantsDataManager.h"

namespace plant {

// Stacks a plant card above an experience bar and fills both from the plant's current state.
// Create only builds the layout, so Init must follow with a plant id, which ReInit later reuses to
// redraw. Clicks on the inner card are passed on through this view's own event until OnDestroy
// ends the subscription.
PlantCardProgressView& PlantCardProgressView::Create(engine::GameObject& parent) {
  engine::RectTransform& root = engine::Widgets::CreateElement(parent, "PlantCardProgressView");
  root.SetSizeDelta({300, 480});
  auto& element = root.gameObject().AddComponent<engine::LayoutElement>();
  // Index 0 is the width and 1 the height, matching the size set above.
  element.SetPreferredSize(0, 300);
  element.SetPreferredSize(1, 480);
  auto& view = root.gameObject().AddComponent<PlantCardProgressView>();
  PlantCardView& card = PlantCardView::Create(root.gameObject());
  engine::RectTransform::Of(card.gameObject()).Place({0.5F, 1}, {0, 0}, {300, 400});
  view._plantCardView = card;
  PlantProgressBarView& bar = PlantProgressBarView::Create(root.gameObject());
  // The card takes 400 from the top and the bar 56 from the bottom, which leaves 24 of the 480
  // between them.
  engine::RectTransform::Of(bar.gameObject()).Place({0.5F, 0}, {0, 0}, {300, 56});
  view._plantProgressBarView = bar;
  return view;
}

void PlantCardProgressView::Init(const std::string& plantId, const std::string& parentPopupName,
                                 bool coloredLock, bool cardInteractable) {
  _plantId = plantId;
  _plantCardView->Init(plantId, parentPopupName, coloredLock, cardInteractable);
  const Plant& plant = PlantsDataManager::Instance().GetPlant(plantId);
  const PlantsConfigManager& config = *PlantsConfigManager::Instance();
  // The bar compares the plant's experience with what its current level requires; the last
  // argument tells it that the highest level is reached.
  _plantProgressBarView->Init(
      static_cast<float>(plant.Experience),
      static_cast<float>(config.GetPlantLevelConfig(plantId, plant.Level).RequiredExperience()),
      plant.IsUnlocked, plant.Level >= config.GetPlantLevelMax());
  // Removed first, so that repeated calls do not pass one click on twice.
  _plantCardView->OnCardClicked().Unsubscribe(*this);
  _plantCardView->OnCardClicked().Subscribe(
      *this, [this](const std::string& id) { onPlantCardClicked_.Invoke(id); });
}

void PlantCardProgressView::ReInit(const std::string& parentPopupName, bool coloredLock,
                                   bool cardInteractable) {
  Init(_plantId, parentPopupName, coloredLock, cardInteractable);
}

void PlantCardProgressView::OnDestroy() {
  // The card may already be gone when this view is destroyed.
  if (PlantCardView* card = _plantCardView.Get()) {
    card->OnCardClicked().Unsubscribe(*this);
  }
}

}  // namespace plant
