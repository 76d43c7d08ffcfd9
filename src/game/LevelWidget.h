// A level's badge in two looks, available and unavailable, with its number, its word and the controls to
// the neighbouring levels.
#pragma once

#include <string>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Text.h"

class LevelWidget : public engine::Component {
 public:
  struct Parts {
    engine::Text* levelNumberWhenAvailable = nullptr;
    engine::Text* levelWordWhenAvailable = nullptr;
    engine::Text* levelNumberWhenUnavailable = nullptr;
    engine::Text* levelWordWhenUnavailable = nullptr;
    engine::Button* prevLevel = nullptr;
    engine::Button* nextLevel = nullptr;
    engine::GameObject* lastAvailable = nullptr;
    engine::GameObject* lastUnavailable = nullptr;
  };
  void Setup(const Parts& parts);

  // The available look shown and the unavailable one hidden, or the reverse.
  void SetEnabled(bool enabled);
  void SetNextAvailable(bool available);
  void SetPrevAvailable(bool available);
  // Both looks' texts.
  void SetLevelNumberText(const std::string& text);
  void SetLevelWordText(const std::string& text);

 private:
  engine::Handle<engine::Text> LevelNumberTextWhenAvailable;
  engine::Handle<engine::Text> LevelWordTextWhenAvailable;
  engine::Handle<engine::Text> LevelNumberTextWhenUnavailable;
  engine::Handle<engine::Text> LevelWordTextWhenUnavailable;
  engine::Handle<engine::Button> PrevLevelButton;
  engine::Handle<engine::Button> NextLevelButton;
  engine::Handle<engine::GameObject> LastAvailableWidget;
  engine::Handle<engine::GameObject> LastUnavailableWidget;
};
