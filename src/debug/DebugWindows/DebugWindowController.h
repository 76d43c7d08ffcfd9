// Opens and closes the debug window; its opener shows only while the debug panel's gate is open.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace DebugWindows {

class DebugWindowController : public engine::Component {
 public:
  void OpenDebugWindow();
  void CloseDebugWindow();

  engine::Handle<engine::GameObject> mainMenu;
  engine::Handle<engine::GameObject> openMenuObject;

 protected:
  void Update() override;
};

}  // namespace DebugWindows
