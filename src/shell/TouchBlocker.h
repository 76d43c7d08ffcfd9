// Swallows every touch while screens and popups animate or a timed sequence plays: anyone may request it for
// some real seconds or for the current frame, and screens ask whether input is locked.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class TouchBlocker : public engine::Component {
 public:
  // Blocks touches for `time` real seconds (the deadline replaces any earlier one, even a later one), or for
  // this frame and the next when `time` is 0 or less. Without a blocker in the scene only the deadline moves.
  static void RequestDisable(float time);
  // The block object is up or a request is in force; false without a blocker in the scene.
  static bool IsLocked();

  // The full-screen object that swallows touches while active.
  engine::GameObject* BlockObject() const { return blockObject_.Get(); }
  void SetBlockObject(engine::GameObject* object) { blockObject_ = object; }

  // A blocker as the main scene has it: a root canvas above the popups holding a transparent full-screen
  // image that catches every touch, inactive until requested. Valid until destroyed.
  static TouchBlocker& Create(engine::GameObject* parent = nullptr);
  static constexpr int kSortingOrder = 1000;

 protected:
  void Awake() override;
  // Runs after every Update of the frame, where the requests are made.
  void LateUpdate() override;

 private:
  engine::Handle<engine::GameObject> blockObject_;
  bool requireDisable_ = false;
};
