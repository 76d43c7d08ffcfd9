// Opens and closes the debug window.
#include "debug/DebugWindows/DebugWindowController.h"

#include "engine/DebugPanel.h"

namespace DebugWindows {

// Swaps two objects, the menu and the opener that brings it up, so that they do not show together.
// OpenDebugWindow and CloseDebugWindow switch both at once, and Update then keeps them in step
// with the debug panel's trigger, closing an open menu when the trigger goes off.
void DebugWindowController::OpenDebugWindow() {
  if (engine::GameObject* menu = mainMenu.Get()) {
    menu->SetActive(true);
  }
  if (engine::GameObject* opener = openMenuObject.Get()) {
    opener->SetActive(false);
  }
}

void DebugWindowController::CloseDebugWindow() {
  if (engine::GameObject* menu = mainMenu.Get()) {
    menu->SetActive(false);
  }
  if (engine::GameObject* opener = openMenuObject.Get()) {
    opener->SetActive(engine::DebugPanel::IsTriggerEnabled());
  }
}

void DebugWindowController::Update() {
  const bool enabled = engine::DebugPanel::IsTriggerEnabled();
  engine::GameObject* menu = mainMenu.Get();
  if (!enabled && menu != nullptr && menu->ActiveSelf()) {
    CloseDebugWindow();
  }
  if (engine::GameObject* opener = openMenuObject.Get()) {
    // A missing menu counts as closed, so the opener still follows the trigger.
    const bool shown = enabled && (menu == nullptr || !menu->ActiveSelf());
    if (opener->ActiveSelf() != shown) {
      opener->SetActive(shown);
    }
  }
}

}  // namespace DebugWindows
