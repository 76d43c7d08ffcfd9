// Input for tests and demos: pushes pointer, key and window events into the input queue.
#pragma once

#include <string>
#include <vector>

#include "engine/InputEvent.h"
#include "engine/Vector2.h"

namespace engine {

// Each call queues events for the next sampled frame, under Input's rule: Press then Release before one Step
// is a tap inside one frame; Drag spreads its points over frames. Positions are canvas space.
class ScriptedInput {
 public:
  static void Press(Vector2 position);
  // Moves the pointer (held or not).
  static void Hold(Vector2 position);
  static void Release(Vector2 position);
  // Press and Release at one point in one frame.
  static void Tap(Vector2 position);
  // Press at the first point, one frame per later point moving there, and Release at the last in the frame
  // after; one point presses and releases in two frames. Takes points.size() + 1 frames.
  static void Drag(const std::vector<Vector2>& points);
  // The mouse wheel turned by the notches (y > 0: away from the player), the pointer staying where it is.
  static void Scroll(Vector2 notches);
  static void Key(KeyCode key);
  static void Type(std::string text);
  static void Pause(bool paused);
  static void Focus(bool focused);
  // What is queued after this waits one more frame.
  static void NextFrame();
  // Whether Input reports a mouse; false (a touch screen) until set, for the run.
  static void SetMousePresent(bool present);
};

}  // namespace engine
