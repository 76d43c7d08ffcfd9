// The level badge's looks and texts.
#include "game/LevelWidget.h"

namespace {

// Keeps a badge's two looks in step: number and word are written to both, whichever is showing, so
// SetEnabled can swap the looks without refreshing any text. Setup must run first to bind the
// parts; each setter skips a part that is missing.
void SetBoth(engine::Text* a, engine::Text* b, const std::string& text) {
  for (engine::Text* shown : {a, b}) {
    if (shown != nullptr) {
      shown->SetText(text);
    }
  }
}

}  // namespace

void LevelWidget::Setup(const Parts& parts) {
  LevelNumberTextWhenAvailable = parts.levelNumberWhenAvailable;
  LevelWordTextWhenAvailable = parts.levelWordWhenAvailable;
  LevelNumberTextWhenUnavailable = parts.levelNumberWhenUnavailable;
  LevelWordTextWhenUnavailable = parts.levelWordWhenUnavailable;
  PrevLevelButton = parts.prevLevel;
  NextLevelButton = parts.nextLevel;
  LastAvailableWidget = parts.lastAvailable;
  LastUnavailableWidget = parts.lastUnavailable;
}

// Calls with the same value can be repeated freely, as both looks are set outright rather than
// toggled.
void LevelWidget::SetEnabled(bool enabled) {
  if (engine::GameObject* available = LastAvailableWidget.Get()) {
    available->SetActive(enabled);
  }
  if (engine::GameObject* unavailable = LastUnavailableWidget.Get()) {
    unavailable->SetActive(!enabled);
  }
}

// Only the button's interactable flag changes here; its object is not hidden.
void LevelWidget::SetNextAvailable(bool available) {
  if (engine::Button* next = NextLevelButton.Get()) {
    next->SetInteractable(available);
  }
}

void LevelWidget::SetPrevAvailable(bool available) {
  if (engine::Button* prev = PrevLevelButton.Get()) {
    prev->SetInteractable(available);
  }
}

void LevelWidget::SetLevelNumberText(const std::string& text) {
  SetBoth(LevelNumberTextWhenAvailable.Get(), LevelNumberTextWhenUnavailable.Get(), text);
}

void LevelWidget::SetLevelWordText(const std::string& text) {
  SetBoth(LevelWordTextWhenAvailable.Get(), LevelWordTextWhenUnavailable.Get(), text);
}
