// The two looks of a calendar day cell in one state (resting and selected), shown one at a time.
#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"

class DateStateHandler {
 public:
  DateStateHandler() = default;
  DateStateHandler(engine::GameObject* defaultState, engine::GameObject* selectedState)
      : _defaultState(defaultState), _selectedState(selectedState) {}

  void DisableAll();
  void DefaultState();
  void Select();

 private:
  engine::Handle<engine::GameObject> _defaultState;
  engine::Handle<engine::GameObject> _selectedState;
};
