// The Stars counter's item, stored value and container rule.
#include "shell/Stars.h"

#include "shell/DataManager.h"
#include "shell/MainMenuFeatures.h"

// Feeds the counter from the star bank. Init runs before the base registers, so number and time
// stamp are set before a notice can arrive; UpdateView refreshes when the owner starts to show.
void Stars::SubscribeDataChanges() {
  Init(ResourceItem::Star, DataManager::StarsBank());
  ResourceView::SubscribeDataChanges();
}

void Stars::UpdateView() {
  ShowContainerIfTournamentPossible();
  UpdateQuantity(DataManager::StarsBank());
}

void Stars::ShowContainerIfTournamentPossible() {
  if (engine::GameObject* container = _starsContainer.Get()) {
    container->SetActive(MainMenuFeatures::Current().CheckTournamentPossibility());
  }
}
