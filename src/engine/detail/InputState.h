// Internal: the input queue and what the sampling stage made of it for this frame.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/InputEvent.h"
#include "engine/Vector2.h"

namespace engine::detail {

// One pointer transition or move of this frame, in order, for the interface's event dispatch.
struct PointerSample {
  InputEventType type = InputEventType::PointerMove;  // PointerDown, PointerMove or PointerUp
  Vector2 position;
};

struct InputState {
  std::deque<InputEvent> queue;
  std::shared_ptr<InputBackend> backend;
  // Sees each pointer, key, text and wheel event before the game; true keeps it from the game (the debug
  // panel's window while it is open). A release is still applied while the game holds the pointer.
  std::function<bool(const InputEvent&)> interceptor;
  bool mousePresent = false;  // scripted; a backend's answer replaces it at each poll

  // This frame, as sampled.
  bool down = false;
  bool up = false;
  bool held = false;
  Vector2 position;
  std::vector<PointerSample> samples;
  std::vector<KeyCode> keys;
  std::string typed;
  Vector2 scroll;  // wheel notches this frame
};

// The input-sampling stage: polls the backend, then takes this frame's events from the queue (Input.h
// states the rule) and applies the window's events (pause, focus, size, quit).
void SampleInput(InputState& input);

}  // namespace engine::detail
