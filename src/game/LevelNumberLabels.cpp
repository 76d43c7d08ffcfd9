// Both game screens number their levels the same way.
#include "game/LevelNumberLabels.h"

#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "shell/pack/PacksDataManager.h"

// Shows the last available level number plus one, so 0 reads as level 1. The hidden label gets its
// text too, so neither keeps an old number.
void LevelNumberLabels::Show(engine::Text* full, engine::Text* brief, bool tournament) {
  const int shown = PacksDataManager::LastAvailableGlobalLevelNumber() + 1;
  if (full != nullptr) {
    full->gameObject().SetActive(!tournament);
    full->SetText(engine::Localization::Format("Level N", shown));
  }
  if (brief != nullptr) {
    brief->gameObject().SetActive(tournament);
    brief->SetText(engine::Localization::Format("Level N short", shown));
  }
}
