// Switches off the scene objects of a list that are not meant for this platform.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

// One object and whether it shows on this platform (the other platforms' switches of the scene data are
// never read, so they are not kept).
struct PlatformItem {
  engine::Handle<engine::GameObject> Item;
  bool ShowAndroidIos = true;
};

class WebGLUIElementsSwitcher : public engine::Component {
 public:
  void SetElements(std::vector<PlatformItem> items) { uiElements_ = std::move(items); }

 protected:
  // Deactivates every item whose ShowAndroidIos is false.
  void Awake() override;

 private:
  std::vector<PlatformItem> uiElements_;
};
