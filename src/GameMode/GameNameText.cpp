// The title label that shows the edition's game title.
#include "GameMode/GameNameText.h"

#include "GameMode/GameModeSettings.h"
#include "engine/Localization.h"

void GameNameText::OnEnable() {
  engine::Text* text = _text.Get();
  if (text == nullptr) {
    return;
  }
  const bool fillWords = GameModeSettings::Instance().GameMode() == GameMode::GameMode::Tamberlyn;
  text->SetText(engine::Localization::Translate(fillWords ? "kvx_game_title" : "kvxc_game_title"));
}
