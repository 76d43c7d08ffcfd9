// The input queue: what backends (SDL events, test scripts) report, consumed once per frame at the
// input-sampling stage.
#pragma once

#include <cstddef>
#include <string>

#include "engine/Vector2.h"

namespace engine {

enum class KeyCode {
  Escape,  // the device's back key
  Backspace,
  Return,
};

enum class InputEventType {
  PointerDown,  // the primary mouse button or the first touch went down
  PointerMove,
  PointerUp,
  KeyDown,
  Text,       // characters typed (UTF-8)
  Pause,      // the program was paused (minimised) or resumed
  Focus,      // the window gained or lost the focus
  Resize,     // the window's new size in pixels
  Quit,       // the window was closed
  NextFrame,  // what follows waits for the next frame (script helpers put one between drag steps)
  Scroll,     // the mouse wheel turned by `scroll` notches (y > 0: away from the player)
};

struct InputEvent {
  InputEventType type = InputEventType::PointerMove;
  Vector2 position;  // pointer events: canvas space
  KeyCode key = KeyCode::Escape;
  std::string text;  // Text
  bool on = false;   // Pause: paused; Focus: focused
  int width = 0;     // Resize
  int height = 0;
  Vector2 scroll;  // Scroll
};

class InputQueue {
 public:
  // Appends an event for the next input sampling. Main thread only.
  static void Push(InputEvent event);
  // Events waiting.
  static std::size_t Size();
};

// A source of input events. The program's is SdlInput; tests push through ScriptedInput instead and run with
// the null backend, which reports nothing and no mouse.
class InputBackend {
 public:
  virtual ~InputBackend() = default;
  // Pushes into InputQueue what happened since the last poll; called at the start of the input-sampling
  // stage.
  virtual void Poll() = 0;
  // True when the device has a mouse (the pointer hovers without a press).
  virtual bool MousePresent() const = 0;
};

class NullInput final : public InputBackend {
 public:
  void Poll() override {}
  bool MousePresent() const override { return false; }
};

}  // namespace engine
