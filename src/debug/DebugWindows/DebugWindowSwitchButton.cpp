// A switch button of the debug pages.
#include "debug/DebugWindows/DebugWindowSwitchButton.h"

#include "debug/DebugWindows/SDKDebugMenuPagesManager.h"

namespace DebugWindows {

// Ties one button to one page: SetLinks stores the page's index and subscribes the click, which
// passes that index to the manager's OpenWindow. currentButton has to be bound before SetLinks, or
// no click is subscribed.
void DebugWindowSwitchButton::SetLinks(engine::GameObject& menu, SDKDebugMenuPagesManager& manager,
                                       int idMenu) {
  _currentMenu = engine::Handle<engine::GameObject>(menu);
  _sdkMenuManager = engine::Handle<SDKDebugMenuPagesManager>(manager);
  _idMenu = idMenu;
  if (engine::Button* button = currentButton.Get()) {
    button->OnClick().Subscribe(*this, [this] { SendOpeningMenu(); });
  }
}

void DebugWindowSwitchButton::SendOpeningMenu() {
  if (SDKDebugMenuPagesManager* manager = _sdkMenuManager.Get()) {
    manager->OpenWindow(_idMenu);
  }
}

}  // namespace DebugWindows
