// Internal: the frame's input taken from the queue under the one-press-one-release rule.
#include <utility>

#include "engine/Application.h"
#include "engine/Screen.h"
#include "engine/detail/InputState.h"

namespace engine::detail {
namespace {

// True when the event must wait for the next frame.
bool Waits(const InputState& input, const InputEvent& event) {
  switch (event.type) {
    case InputEventType::PointerDown:
      // A second press waits behind a press or a release already taken. From a queue of down, up,
      // down, this frame gets the first two and the next frame starts with the last.
      return input.down || input.up;
    case InputEventType::PointerUp:
      // A release may share the frame of its press, which leaves down and up both true and held
      // false.
      return input.up;
    default:
      return false;
  }
}

void Apply(InputState& input, const InputEvent& event) {
  switch (event.type) {
    case InputEventType::PointerDown:
      // A repeated press while held is dropped whole, so it neither moves the position nor adds a
      // sample.
      if (!input.held) {
        input.held = input.down = true;
        input.position = event.position;
        input.samples.push_back({event.type, event.position});
      }
      break;
    case InputEventType::PointerMove:
      input.position = event.position;
      // Moves in a row fold into one sample holding the latest position; down, move, move, up
      // gives three samples.
      if (!input.samples.empty() && input.samples.back().type == InputEventType::PointerMove) {
        input.samples.back().position = event.position;
      } else {
        input.samples.push_back({event.type, event.position});
      }
      break;
    case InputEventType::PointerUp:
      // A release with no held press is dropped, so up is never set for a press the game did not
      // get.
      if (input.held) {
        input.held = false;
        input.up = true;
        input.position = event.position;
        input.samples.push_back({event.type, event.position});
      }
      break;
    case InputEventType::KeyDown:
      input.keys.push_back(event.key);
      break;
    case InputEventType::Text:
      input.typed += event.text;
      break;
    case InputEventType::Pause:
      Application::SetPaused(event.on);
      break;
    case InputEventType::Focus:
      Application::SetFocused(event.on);
      break;
    case InputEventType::Resize:
      Screen::SetSize(event.width, event.height);
      break;
    case InputEventType::Quit:
      Application::Quit();
      break;
    case InputEventType::NextFrame:
      break;
    case InputEventType::Scroll:
      input.scroll += event.scroll;
      break;
  }
}

bool Intercepted(const InputState& input, const InputEvent& event) {
  switch (event.type) {
    case InputEventType::PointerDown:
    case InputEventType::PointerMove:
    case InputEventType::KeyDown:
    case InputEventType::Text:
    case InputEventType::Scroll:
      return input.interceptor && input.interceptor(event);
    case InputEventType::PointerUp:
      // The interceptor is called before held is checked, so it sees every release; while held is
      // set its answer is overruled, or held would stay true.
      return input.interceptor && input.interceptor(event) && !input.held;
    default:
      return false;
  }
}

}  // namespace

// Only the per-frame results are cleared; held and position carry over between frames.
void SampleInput(InputState& input) {
  input.down = input.up = false;
  input.samples.clear();
  input.keys.clear();
  input.typed.clear();
  input.scroll = {};
  if (input.backend) {
    input.backend->Poll();
    input.mousePresent = input.backend->MousePresent();
  }
  while (!input.queue.empty()) {
    // Stopping at the first waiting event, rather than skipping it, keeps the events behind it in
    // order.
    if (Waits(input, input.queue.front())) {
      break;
    }
    // Taken out first: applying a pause may run game code that queues more.
    const InputEvent event = std::move(input.queue.front());
    input.queue.pop_front();
    if (Intercepted(input, event)) {
      continue;
    }
    Apply(input, event);
    // The marker is used up here, and whatever follows it stays queued for the next call.
    if (event.type == InputEventType::NextFrame) {
      break;
    }
  }
}

}  // namespace engine::detail
