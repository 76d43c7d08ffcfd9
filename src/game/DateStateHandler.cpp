// A missing look is skipped, so a state may have only one of the two.
#include "game/DateStateHandler.h"

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* look = object.Get()) {
    look->SetActive(shown);
  }
}

}  // namespace

void DateStateHandler::DisableAll() {
  Show(_defaultState, false);
  Show(_selectedState, false);
}

void DateStateHandler::DefaultState() {
  Show(_defaultState, true);
  Show(_selectedState, false);
}

void DateStateHandler::Select() {
  Show(_defaultState, false);
  Show(_selectedState, true);
}
