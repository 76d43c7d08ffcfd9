// One button of the main menu's mode row (bee race, tournament, calendar, plants, profile): a button with a
// lock image whose colours tell locked from unlocked.
#pragma once

#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class ModeButton {
 public:
  ModeButton() = default;
  // `lock` is the lock image's object, shown exactly while locked.
  ModeButton(engine::Button* button, engine::GameObject* lock, engine::Color lockedColor,
             engine::Color unlockedColor);

  // The engine button; nullptr once destroyed.
  engine::Button* Button() const { return button_.Get(); }
  bool Locked() const { return locked_; }
  void Lock();
  void Unlock();

 private:
  // The lock image follows Locked, and every look but the pressed grey takes the colour of the state.
  void Redraw();

  engine::Handle<engine::Button> button_;
  engine::Handle<engine::GameObject> _lock;
  engine::Color _lockedColor;
  engine::Color _unlockedColor;
  bool locked_ = false;
};
