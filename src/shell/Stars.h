// The counter of the tournament stars in the bank; its stars container shows only while a tournament is
// possible.
#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "shell/ResourceView.h"

class Stars : public ResourceView {
 public:
  // Initialises from the stored value, then registers.
  void SubscribeDataChanges() override;
  // The container rule, then the number from the store.
  void UpdateView() override;
  void SetStarsContainer(engine::GameObject* container) { _starsContainer = container; }

 private:
  void ShowContainerIfTournamentPossible();

  engine::Handle<engine::GameObject> _starsContainer;
};
