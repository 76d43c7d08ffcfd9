// The main menu's play label: "Level N" for the next level to play, rewritten every second while shown.
#include "shell/PlayLevelNumberText.h"

#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "shell/pack/PacksDataManager.h"

void PlayLevelNumberText::Awake() {
  _text = GetComponent<engine::Text>();
}

void PlayLevelNumberText::OnEnable() {
  UpdateText();
  // Ends by itself at OnDisable, as every delayed call of a component does.
  InvokeRepeating("UpdateText", kRefreshSeconds, kRefreshSeconds, [this] { UpdateText(); });
}

void PlayLevelNumberText::UpdateText() {
  if (_text) {
    _text->SetText(
        engine::Localization::Format("Level N", PacksDataManager::LastAvailableGlobalLevelNumber() + 1));
  }
}
