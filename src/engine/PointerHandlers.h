// The pointer callbacks an interface component implements to receive presses, clicks, hovering and drags.
#pragma once

#include "engine/EventSystem.h"
#include "engine/Vector2.h"

namespace engine {

class GameObject;

// What a handler is told; the pointers are valid during the call.
struct PointerEventData {
  Vector2 position;                     // canvas space, now
  Vector2 pressPosition;                // where the current press began
  Vector2 delta;                        // movement since the previous pointer event
  RaycastResult pointerCurrentRaycast;  // topmost hit now; empty when nothing is under the pointer
  GameObject* pointerPress = nullptr;   // the element that received the press
  GameObject* pointerDrag = nullptr;    // the element being dragged
  bool dragging = false;
};

// A component implements the interfaces of the events it wants; the event system finds the nearest object,
// from the hit element up through its parents, with an active and enabled component implementing it.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
// Sent to the element that received the press, wherever the pointer is released.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
// A press and a release over the same element, without a drag in between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
// The pointer came over or left the element or one of its children.
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};
// The element got or lost the keyboard (EventSystem::SetSelectedGameObject).
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
  virtual void OnDeselect() = 0;
};

}  // namespace engine
