// The LevelStars counter's item, stored value and container rule.
#include "shell/LevelStars.h"

#include "shell/DataManager.h"
#include "shell/MainMenuFeatures.h"

// Feeds the counter with the stored level stars and shows its container only while a tournament is
// possible. The first value and the visibility are set before the base class subscribes;
// UpdateView refreshes both.
void LevelStars::SubscribeDataChanges() {
  Init(ResourceItem::LevelStar, DataManager::LevelStars());
  ShowContainerIfTournamentPossible();
  ResourceView::SubscribeDataChanges();
}

void LevelStars::UpdateView() {
  ShowContainerIfTournamentPossible();
  UpdateQuantity(DataManager::LevelStars());
}

void LevelStars::ShowContainerIfTournamentPossible() {
  if (engine::GameObject* container = _starsContainer.Get()) {
    container->SetActive(MainMenuFeatures::Current().CheckTournamentPossibility());
  }
}
