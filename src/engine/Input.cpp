// The polling facade over the sampled frame, and the queue's entry point.
#include "engine/Input.h"

#include <algorithm>
#include <utility>

#include "engine/detail/InterfaceState.h"

namespace engine {

// Answers polling calls from the input state kept in detail::Interface(), which the pointer, key
// and text getters share with the backend and the event queue. The getters only read stored fields
// and sample nothing themselves.
bool Input::PointerDown() {
  return detail::Interface().input.down;
}

bool Input::PointerHeld() {
  return detail::Interface().input.held;
}

bool Input::PointerUp() {
  return detail::Interface().input.up;
}

Vector2 Input::PointerPosition() {
  return detail::Interface().input.position;
}

Vector2 Input::MouseScrollDelta() {
  return detail::Interface().input.scroll;
}

bool Input::MousePresent() {
  return detail::Interface().input.mousePresent;
}

bool Input::GetKeyDown(KeyCode key) {
  const auto& keys = detail::Interface().input.keys;
  // A linear search; a key that is not in the list reads as not pressed.
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

const std::string& Input::TypedText() {
  return detail::Interface().input.typed;
}

void Input::UseBackend(std::shared_ptr<InputBackend> backend) {
  detail::Interface().input.backend = std::move(backend);
}

void InputQueue::Push(InputEvent event) {
  // Joins at the back, keeping the order of arrival; the polled fields are untouched.
  detail::Interface().input.queue.push_back(std::move(event));
}

std::size_t InputQueue::Size() {
  return detail::Interface().input.queue.size();
}

}  // namespace engine
