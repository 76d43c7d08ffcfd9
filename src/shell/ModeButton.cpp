// One button of the main menu's mode row (bee race, tournament, calendar, plants, profile).
#include "shell/ModeButton.h"

// Turns one locked flag into the look of a button and its lock image, repainting both on each Lock
// or Unlock; construction paints nothing, so the first of those calls sets the look.
ModeButton::ModeButton(engine::Button* button, engine::GameObject* lock, engine::Color lockedColor,
                       engine::Color unlockedColor)
    : button_(button), _lock(lock), _lockedColor(lockedColor), _unlockedColor(unlockedColor) {}

void ModeButton::Lock() {
  locked_ = true;
  Redraw();
}

void ModeButton::Unlock() {
  locked_ = false;
  Redraw();
}

void ModeButton::Redraw() {
  if (engine::GameObject* lock = _lock.Get()) {
    lock->SetActive(locked_);
  }
  // The lock image is already updated here, so it follows the flag even when the button is gone.
  engine::Button* button = button_.Get();
  if (button == nullptr) {
    return;
  }
  const engine::Color color = locked_ ? _lockedColor : _unlockedColor;
  engine::ColorBlock colors;
  colors.normal = color;
  colors.highlighted = color;
  colors.disabled = color;
  colors.pressed = {0.5F, 0.5F, 0.5F, 1};
  button->SetColors(colors);
}
