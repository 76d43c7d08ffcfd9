// Internal: the event system's memory between pointer events: who has the press, the drag, the hover and the
// keyboard.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Vector2.h"

namespace engine::detail {

struct InputState;

struct PointerRouting {
  Handle<GameObject> press;  // receives the release and, over it again, the click
  Handle<GameObject> drag;   // the nearest drag handler above the pressed element
  bool dragging = false;
  bool eligibleForClick = false;
  Vector2 pressPosition;
  Vector2 lastPosition;
  std::vector<Handle<GameObject>> hovered;  // the hit element and its ancestors, told of the enter
  bool over = false;                        // some raycast target is under the pointer
  Handle<GameObject> selected;              // has the keyboard
  float dragThreshold = 10;
};

// The interface-events stage: routes this frame's pointer samples, in order, to the handlers.
void DispatchPointer(PointerRouting& routing, const InputState& input);

}  // namespace engine::detail
