// A switch button of the debug pages: shows its page.
#pragma once

#include "debug/DebugWindows/SDKDebugMenuPagesManager.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace DebugWindows {

class DebugWindowSwitchButton : public engine::Component {
 public:
  void SetLinks(engine::GameObject& menu, SDKDebugMenuPagesManager& manager, int idMenu);
  void SendOpeningMenu();

  engine::Handle<engine::Button> currentButton;

 private:
  engine::Handle<engine::GameObject> _currentMenu;
  engine::Handle<SDKDebugMenuPagesManager> _sdkMenuManager;
  int _idMenu = 0;
};

}  // namespace DebugWindows
