// The service layer's debug pages: one page per registered library with a switch button that shows it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace DebugWindows {

class SDKDebugMenuPagesManager : public engine::Component {
 public:
  // Makes an object (a page or a switch button) under the given parent.
  using Template = std::function<engine::GameObject&(engine::GameObject& parent)>;

  static SDKDebugMenuPagesManager* Instance();

  // Adds the page, hidden, under the pages container and a switch button labelled `pageName` that shows it.
  void AddDebugWindow(const Template& page, const std::string& pageName);
  // Hides every page, then shows the one of that index.
  void OpenWindow(int id);
  int PageCount() const { return static_cast<int>(_menuObjects.size()); }

  engine::Handle<engine::GameObject> windowSwitcher;
  engine::Handle<engine::GameObject> sdkMenuParent;
  Template debugWindowButton;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<engine::Handle<engine::GameObject>> _menuObjects;
};

}  // namespace DebugWindows
