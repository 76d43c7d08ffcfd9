// Hit testing over the drawn interface, and the routing of presses, releases, clicks, hovering and drags.
#include "engine/EventSystem.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/PointerHandlers.h"
#include "engine/Time.h"
#include "engine/detail/InterfaceState.h"
#include "engine/detail/InterfaceTree.h"
#include "engine/detail/PointerRouting.h"
#include "engine/detail/TreeVersion.h"

namespace engine {
namespace {

// Calls `call` on every active, enabled component of `object` that implements Handler; false when none does.
template <class Handler, class Call>
bool Execute(GameObject* object, Call call) {
  // Callers pass the target of a handle or a search without checking it, so null simply means
  // nothing was handled.
  if (object == nullptr) {
    return false;
  }
  bool handled = false;
  for (Component* component : object->GetComponents<Component>()) {
    if (auto* handler = dynamic_cast<Handler*>(component);
        handler != nullptr && component->IsActiveAndEnabled()) {
      call(*handler);
      handled = true;
    }
  }
  return handled;
}

// The nearest object, from `object` up through its parents, with an active, enabled Handler; or nullptr.
template <class Handler>
GameObject* HandlerOf(GameObject* object) {
  // The search begins with the object itself, so a child's handler wins over its parent's.
  for (; object != nullptr; object = object->Parent()) {
    for (Component* component : object->GetComponents<Component>()) {
      if (dynamic_cast<Handler*>(component) != nullptr && component->IsActiveAndEnabled()) {
        return object;
      }
    }
  }
  return nullptr;
}

// Reuses one snapshot for the hit tests of a frame and takes a new one when the frame or the tree
// version has changed. A handler that changes the tree thus affects the next sample of the same
// frame.
const detail::InterfaceSnapshot& HitSnapshot() {
  detail::InterfaceState& ui = detail::Interface();
  const int frame = Time::FrameCount();
  if (frame != ui.hitSnapshotFrame || detail::treeVersion != ui.hitSnapshotTree) {
    detail::TakeSnapshot(ui.hitSnapshot);
    ui.hitSnapshotFrame = frame;
    ui.hitSnapshotTree = detail::treeVersion;
  }
  return ui.hitSnapshot;
}

// The hovered set is the object under the pointer with all its parents. Moving from a button onto
// its own label therefore sends the button no exit. Exits go out before enters, each from the
// innermost object outwards.
void UpdateHover(detail::PointerRouting& routing, GameObject* over, PointerEventData& data) {
  std::vector<Handle<GameObject>> now;
  for (GameObject* object = over; object != nullptr; object = object->Parent()) {
    now.emplace_back(object);
  }
  for (const Handle<GameObject>& old : routing.hovered) {
    // A handle whose object has been destroyed tests false and is skipped.
    if (old && std::find(now.begin(), now.end(), old) == now.end()) {
      Execute<IPointerExitHandler>(old.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
  }
  for (const Handle<GameObject>& entered : now) {
    if (entered &&
        std::find(routing.hovered.begin(), routing.hovered.end(), entered) == routing.hovered.end()) {
      Execute<IPointerEnterHandler>(entered.Get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
  }
  // Replaced only now, because both loops compare against the previous set.
  routing.hovered = std::move(now);
}

void Press(detail::PointerRouting& routing, GameObject* over, PointerEventData& data) {
  routing.pressPosition = data.position;
  data.pressPosition = data.position;
  routing.eligibleForClick = true;
  routing.dragging = false;
  // Pressing anywhere outside the selected object deselects it. This comes before OnPointerDown,
  // so a handler that selects its object there keeps the selection.
  if (GameObject* selected = routing.selected.Get();
      selected != nullptr && HandlerOf<ISelectHandler>(over) != selected) {
    EventSystem::SetSelectedGameObject(nullptr);
  }
  GameObject* pressed = HandlerOf<IPointerDownHandler>(over);
  if (pressed == nullptr) {
    // An element that handles only clicks must still be recorded as pressed, or Release would have
    // nothing to match the click with.
    pressed = HandlerOf<IPointerClickHandler>(over);
  }
  routing.press = pressed;
  // Looked up separately from the press: over a button in a scroll view, the button is pressed and
  // the view is the drag target.
  routing.drag = HandlerOf<IDragHandler>(over);
  data.pointerPress = pressed;
  data.pointerDrag = routing.drag.Get();
  Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void Move(detail::PointerRouting& routing, PointerEventData& data) {
  GameObject* drag = routing.drag.Get();
  if (drag == nullptr) {
    return;
  }
  // The distance is measured from the press, not from the last sample, so slow movement adds up.
  // With a threshold of 10, moving 6 and then 5 the same way starts the drag on the second sample.
  if (!routing.dragging && Vector2::Distance(routing.pressPosition, data.position) >= routing.dragThreshold) {
    routing.dragging = true;
    data.dragging = true;
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    // A drag takes the press from an element that does not drag itself (a button in a scroll view).
    if (GameObject* pressed = routing.press.Get(); pressed != nullptr && pressed != drag) {
      Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
      routing.press.Reset();
      routing.eligibleForClick = false;
      data.pointerPress = nullptr;
    }
  }
  // Also runs in the call that began the drag, so OnBeginDrag is followed at once by the first
  // OnDrag.
  if (routing.dragging) {
    Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
  }
}

// Sends the release first, then the click, then the end of a drag. If a drag took the press over,
// the handle is empty, so that element gets neither a second release nor a click.
void Release(detail::PointerRouting& routing, GameObject* over, PointerEventData& data) {
  GameObject* pressed = routing.press.Get();
  Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  // A click needs the release to resolve to the same object as the press; sliding off a button
  // before lifting cancels it.
  if (pressed != nullptr && routing.eligibleForClick && HandlerOf<IPointerClickHandler>(over) == pressed) {
    Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
  if (GameObject* drag = routing.drag.Get(); drag != nullptr && routing.dragging) {
    Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  }
  routing.press.Reset();
  routing.drag.Reset();
  routing.dragging = false;
  routing.eligibleForClick = false;
}

}  // namespace

namespace detail {

// Handles the frame's samples in order, each with its own hit test and event data, so a quick
// press and release within one frame still reach their handlers separately.
void DispatchPointer(PointerRouting& routing, const InputState& input) {
  auto route = [&](InputEventType type, Vector2 position) {
    const std::vector<RaycastResult> hits = EventSystem::RaycastAll(position);
    GameObject* over = hits.empty() ? nullptr : hits.front().gameObject;
    routing.over = over != nullptr;
    PointerEventData data;
    data.position = position;
    data.pressPosition = routing.pressPosition;
    // Movement since the previous sample: from (10, 10) to (13, 14) it is (3, 4). The last
    // position is updated only after this.
    data.delta = position - routing.lastPosition;
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    data.pointerPress = routing.press.Get();
    data.pointerDrag = routing.drag.Get();
    data.dragging = routing.dragging;
    routing.lastPosition = position;
    // When a finger lifts, hovering is left alone until Release has run and is then cleared, so
    // nothing is newly entered at that moment.
    if (type != InputEventType::PointerUp || input.mousePresent) {
      UpdateHover(routing, over, data);
    }
    if (type == InputEventType::PointerDown) {
      Press(routing, over, data);
    } else if (type == InputEventType::PointerUp) {
      Release(routing, over, data);
      // A lifted finger is over nothing any more.
      if (!input.mousePresent) {
        UpdateHover(routing, nullptr, data);
      }
    } else {
      Move(routing, data);
    }
  };
  for (const PointerSample& sample : input.samples) {
    route(sample.type, sample.position);
  }
  // Elements move under a resting mouse (or a held finger) too.
  if (input.samples.empty() && (input.mousePresent || input.held)) {
    // A move is made up at the current position, so hovering is tested again and a running drag
    // gets OnDrag even in frames without input.
    route(InputEventType::PointerMove, input.position);
  }
}

}  // namespace detail

// Walks the snapshot from its end to its start, so the first hit has the greatest depth;
// DispatchPointer takes it as the object under the pointer.
std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 point) {
  const detail::InterfaceSnapshot& snapshot = HitSnapshot();
  std::vector<RaycastResult> hits;
  for (std::size_t i = snapshot.graphics.size(); i-- > 0;) {
    const detail::VisibleGraphic& visible = snapshot.graphics[i];
    Graphic* graphic = visible.graphic;
    // These two flags are read from the graphic itself, so a change made since the snapshot
    // already counts.
    if (!visible.blocksRaycasts || !graphic->RaycastTarget() || !graphic->IsActiveAndEnabled()) {
      continue;
    }
    // A negative index means the graphic is not clipped; otherwise a point outside its clip hits
    // nothing, even within the graphic.
    if (visible.clip >= 0 && !snapshot.clips[static_cast<std::size_t>(visible.clip)].Contains(point)) {
      continue;
    }
    if (graphic->IsHit(point)) {
      hits.push_back({&graphic->gameObject(), graphic, static_cast<int>(i), visible.sortingOrder, point});
    }
  }
  return hits;
}

RaycastResult EventSystem::DeepestHit(Vector2 point) {
  // Stays a default result when nothing is hit.
  RaycastResult deepest;
  for (const RaycastResult& hit : RaycastAll(point)) {
    if (!deepest.IsValid() || hit.depth > deepest.depth) {
      deepest = hit;
    }
  }
  return deepest;
}

EventSystem* EventSystem::Current() {
  for (EventSystem* system : FindObjectsOfType<EventSystem>()) {
    if (system->Enabled()) {
      return system;
    }
  }
  return nullptr;
}

bool EventSystem::IsPointerOverGameObject() {
  // The answer dates from the last sample dispatched; no new hit test is made.
  return detail::Interface().routing.over;
}

GameObject* EventSystem::CurrentSelectedGameObject() {
  return detail::Interface().routing.selected.Get();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  detail::PointerRouting& routing = detail::Interface().routing;
  // Selecting the same object again does nothing, so its handlers are not called twice.
  if (routing.selected.Get() == object) {
    return;
  }
  GameObject* old = routing.selected.Get();
  // Stored before the handlers run, so one that asks for the selection already sees the new
  // object. Null clears it, and then only the old object is told.
  routing.selected = object;
  Execute<ISelectHandler>(old, [](ISelectHandler& h) { h.OnDeselect(); });
  Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

float EventSystem::DragThreshold() {
  return detail::Interface().routing.dragThreshold;
}

void EventSystem::SetDragThreshold(float distance) {
  // A negative distance counts as 0, with which a drag starts at the first move after the press.
  detail::Interface().routing.dragThreshold = std::max(distance, 0.0F);
}

}  // namespace engine
