// Script helpers: each builds events and queues them.
#include "engine/ScriptedInput.h"

#include <utility>

#include "engine/detail/InterfaceState.h"

namespace engine {
namespace {

// Turns each scripted action into an InputEvent and pushes it to InputQueue, so the order of calls
// is the order of the events. Pointer actions and the frame separator share this helper because a
// type and a position are all they carry; the others fill in a field of their own. SetMousePresent
// alone skips the queue.
void Push(InputEventType type, Vector2 position = {}) {
  InputEvent event;
  event.type = type;
  event.position = position;
  InputQueue::Push(std::move(event));
}

}  // namespace

void ScriptedInput::Press(Vector2 position) {
  Push(InputEventType::PointerDown, position);
}

void ScriptedInput::Scroll(Vector2 notches) {
  InputEvent event;
  event.type = InputEventType::Scroll;
  event.scroll = notches;
  InputQueue::Push(std::move(event));
}

void ScriptedInput::Hold(Vector2 position) {
  Push(InputEventType::PointerMove, position);
}

void ScriptedInput::Release(Vector2 position) {
  Push(InputEventType::PointerUp, position);
}

void ScriptedInput::Tap(Vector2 position) {
  Press(position);
  Release(position);
}

void ScriptedInput::Drag(const std::vector<Vector2>& points) {
  if (points.empty()) {
    return;
  }
  Press(points.front());
  // Points A, B, C queue down A, separator, move B, separator, move C, separator, up C: four
  // frames.
  for (std::size_t i = 1; i < points.size(); ++i) {
    NextFrame();
    Hold(points[i]);
  }
  // The release gets a frame of its own, so the last move is sampled while the pointer is still
  // down.
  NextFrame();
  Release(points.back());
}

void ScriptedInput::Key(KeyCode key) {
  InputEvent event;
  event.type = InputEventType::KeyDown;
  event.key = key;
  InputQueue::Push(std::move(event));
}

void ScriptedInput::Type(std::string text) {
  InputEvent event;
  event.type = InputEventType::Text;
  event.text = std::move(text);
  InputQueue::Push(std::move(event));
}

void ScriptedInput::Pause(bool paused) {
  InputEvent event;
  event.type = InputEventType::Pause;
  event.on = paused;
  InputQueue::Push(std::move(event));
}

void ScriptedInput::Focus(bool focused) {
  InputEvent event;
  event.type = InputEventType::Focus;
  event.on = focused;
  InputQueue::Push(std::move(event));
}

void ScriptedInput::NextFrame() {
  Push(InputEventType::NextFrame);
}

void ScriptedInput::SetMousePresent(bool present) {
  // Written straight to the state, so it takes effect at once, even ahead of events already
  // queued.
  detail::Interface().input.mousePresent = present;
}

}  // namespace engine
