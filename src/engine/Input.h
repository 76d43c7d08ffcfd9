// The pointer, keys and typed text of this frame, as game code polls them.
#pragma once

#include <memory>
#include <string>

#include "engine/InputEvent.h"
#include "engine/Vector2.h"

namespace engine {

// Sampling (the first stage of each frame, after the clocks) polls the backend and takes queued events in
// order, with this rule: a frame holds at most one press and one release of the pointer, the press first.
// A press after this frame's press or release, a release after this frame's release, and everything after a
// NextFrame event wait for the next frame. So a press and a release queued for the same frame give
// PointerDown and PointerUp both true in it, PointerHeld false, and one click (the press handled before the
// release, each at its own position); a release and a new press in one frame are split over two. Moves are
// merged: the last position wins. A press while held and a release while not held are ignored.
class Input {
 public:
  // The pointer went down, was held at the end of, or went up in this frame.
  static bool PointerDown();
  static bool PointerHeld();
  static bool PointerUp();
  // The pointer's last position, canvas space.
  static Vector2 PointerPosition();
  // The mouse wheel's turn this frame in notches (y > 0: away from the player); zero without a wheel.
  static Vector2 MouseScrollDelta();
  // The device has a mouse (set by the backend, or by ScriptedInput::SetMousePresent).
  static bool MousePresent();
  // The key went down in this frame.
  static bool GetKeyDown(KeyCode key);
  // Characters typed in this frame, UTF-8.
  static const std::string& TypedText();

  // The backend polled each frame; nullptr returns to the null backend. Kept for the run.
  static void UseBackend(std::shared_ptr<InputBackend> backend);
};

}  // namespace engine
