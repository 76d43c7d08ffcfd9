// The SDL input backend: the window's mouse, keys, text, focus, minimising, resizing and closing, as input
// events.
#pragma once

#include "engine/InputEvent.h"

namespace engine {

// Implements: the left mouse button and its moves (touches arrive as SDL's mouse events), Escape and the
// Android back key as KeyCode::Escape, Backspace, Return, typed text, focus, minimise and restore as pause,
// size changes, closing as quit, the wheel. Missing: multi-touch, the other buttons. Needs SDL's video
// started (a window open, SdlPresenter::OpenWindow).
class SdlInput final : public InputBackend {
 public:
  void Poll() override;
  bool MousePresent() const override { return true; }
  // Sleeps until an event is queued or the seconds have passed, leaving the event for Poll.
  static void WaitForEvent(double seconds);
  // Any thread: queues an event of no meaning that ends a WaitForEvent.
  static void Wake();
};

}  // namespace engine
