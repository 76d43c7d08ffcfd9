// Hit testing of the interface, and the pointer's routing to the elements' handlers.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Vector2.h"

namespace engine {

class GameObject;
class Graphic;

// One graphic under a point. Pointers are valid until the end of this frame.
struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  // Position in the drawing order of the whole interface (0 is drawn first); larger is nearer the viewer.
  int depth = 0;
  // The sorting order of the layer (root or sorting canvas) it is drawn in.
  int sortingOrder = 0;
  // The point tested, in canvas space.
  Vector2 worldPosition;

  bool IsValid() const { return gameObject != nullptr; }
};

// Clicks and other pointer handlers (see PointerHandlers.h) are dispatched at the interface-events stage of
// the frame, after input is sampled and before Update: a press goes to the nearest element up from the
// topmost hit that handles presses (or clicks); a click follows when the pointer is released over an element
// whose nearest click handler is that same element. Dragging begins after moving DragThreshold canvas units.
// The routing runs every frame, with or without event-system objects: an EventSystem component marks a
// scene's (or the persistent) event system for code that asks whether one exists or removes spare ones.
class EventSystem final : public Component {
 public:
  // The first enabled event system on an active object, in creation order; nullptr when there is none.
  // Valid until the end of this frame.
  static EventSystem* Current();

  // Every raycast target under the canvas-space point, topmost first: later layers before earlier ones,
  // children before parents, later siblings before earlier ones. Inactive objects, disabled graphics,
  // graphics that are no raycast targets, those under a group that does not block raycasts and points
  // outside a RectMask2D above them are skipped.
  static std::vector<RaycastResult> RaycastAll(Vector2 point);
  // Of every raycast target under the point, the one of greatest depth (the first of equals); an invalid
  // result when nothing is hit.
  static RaycastResult DeepestHit(Vector2 point);
  // True while the pointer is over some raycast target.
  static bool IsPointerOverGameObject();

  // The element that has the keyboard (an input field being edited), or nullptr; valid until the end of
  // this frame.
  static GameObject* CurrentSelectedGameObject();
  // Gives the keyboard to `object` (nullptr takes it away), telling the old and new ones.
  static void SetSelectedGameObject(GameObject* object);

  // Canvas units the pointer must move while pressed before a drag begins; 10 by default.
  static float DragThreshold();
  static void SetDragThreshold(float distance);
};

}  // namespace engine
