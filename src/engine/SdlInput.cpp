// SDL events to input events, window pixels to canvas space.
#include "engine/SdlInput.h"

#include <utility>

#include <SDL.h>

#include "engine/Presenter.h"
#include "engine/Screen.h"

namespace engine {
namespace {

// Drains SDL's event queue on each Poll and pushes the matching input events to InputQueue in the
// order they arrived. Pointer positions are converted here: the canvas area's left edge is taken
// off, y is turned to count from the bottom, and both are divided by the scale. At scale 2, with
// the area starting at 100 in a screen 800 high, pixel (300, 200) becomes (100, 300). WaitForEvent
// and Wake let a loop sleep between polls and be woken from another thread.
Vector2 ToCanvas(int x, int y) {
  const float scale = Screen::ScaleFactor();
  return {(static_cast<float>(x) - Screen::CanvasArea().x) / scale,
          static_cast<float>(Screen::Height() - y) / scale};
}

void Pointer(InputEventType type, int x, int y) {
  InputEvent event;
  event.type = type;
  event.position = ToCanvas(x, y);
  InputQueue::Push(std::move(event));
}

void Flag(InputEventType type, bool on) {
  InputEvent event;
  event.type = type;
  event.on = on;
  InputQueue::Push(std::move(event));
}

void Key(SDL_Keycode code) {
  InputEvent event;
  event.type = InputEventType::KeyDown;
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      event.key = KeyCode::Escape;
      break;
    case SDLK_BACKSPACE:
      event.key = KeyCode::Backspace;
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      event.key = KeyCode::Return;
      break;
    // Other keys queue nothing; typed characters come as SDL_TEXTINPUT instead.
    default:
      return;
  }
  InputQueue::Push(std::move(event));
}

void Window(const SDL_WindowEvent& window) {
  switch (window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
      // Handled at once and not queued, since the window asks for its picture again and the player
      // did nothing.
      Presenter::Redraw();
      break;
    // SDL sends this for size changes by the user and by the program alike, so one case covers
    // both.
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      InputEvent event;
      event.type = InputEventType::Resize;
      event.width = window.data1;
      event.height = window.data2;
      InputQueue::Push(std::move(event));
      break;
    }
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      Flag(InputEventType::Focus, true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      Flag(InputEventType::Focus, false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      Flag(InputEventType::Pause, true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      Flag(InputEventType::Pause, false);
      break;
    default:
      break;
  }
}

}  // namespace

void SdlInput::Poll() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
          Pointer(InputEventType::PointerDown, event.button.x, event.button.y);
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
          Pointer(InputEventType::PointerUp, event.button.x, event.button.y);
        }
        break;
      case SDL_MOUSEWHEEL: {
        InputEvent wheel;
        wheel.type = InputEventType::Scroll;
        // With a flipped wheel (natural scrolling) SDL reports opposite signs; undoing that keeps
        // y > 0 as away from the player.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0F : 1.0F;
        wheel.scroll = {flip * static_cast<float>(event.wheel.x), flip * static_cast<float>(event.wheel.y)};
        InputQueue::Push(std::move(wheel));
        break;
      }
      case SDL_MOUSEMOTION:
        Pointer(InputEventType::PointerMove, event.motion.x, event.motion.y);
        break;
      case SDL_KEYDOWN:
        Key(event.key.keysym.sym);
        break;
      case SDL_TEXTINPUT: {
        InputEvent typed;
        typed.type = InputEventType::Text;
        typed.text = event.text.text;
        InputQueue::Push(std::move(typed));
        break;
      }
      case SDL_WINDOWEVENT:
        Window(event.window);
        break;
      case SDL_QUIT: {
        InputEvent quit;
        quit.type = InputEventType::Quit;
        InputQueue::Push(std::move(quit));
        break;
      }
      default:
        break;
    }
  }
}

void SdlInput::WaitForEvent(double seconds) {
  // Cut to whole milliseconds: 0.0165 s waits 16, and anything under one millisecond, zero or
  // negative returns at once.
  const int milliseconds = static_cast<int>(seconds * 1000);
  if (milliseconds > 0) {
    // The null pointer makes SDL leave the event in its queue.
    SDL_WaitEventTimeout(nullptr, milliseconds);
  }
}

void SdlInput::Wake() {
  // Registered once, on the first call; a static local is initialised by one thread while others
  // wait. SDL returns the largest Uint32 when it has no event numbers left.
  static const Uint32 type = SDL_RegisterEvents(1);
  if (type == static_cast<Uint32>(-1)) {
    return;
  }
  SDL_Event event{};
  event.type = type;
  // SDL copies the event, so the local may go out of scope. Poll drops it in its default case.
  SDL_PushEvent(&event);
}

}  // namespace engine
