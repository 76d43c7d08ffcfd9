// Application switches and the pause and focus notices.
#include "engine/Application.h"

#include "engine/detail/ProcessCore.h"

namespace engine {

// Gives static access to the application state held in the engine core. Quitting and the frame
// settings are only recorded here, while pause and focus changes are also announced to the world.
std::string_view Application::Version() {
  return TAMBERLYN_VERSION;
}
namespace {

detail::ApplicationState& State() {
  return detail::Core().application;
}

}  // namespace

void Application::Quit() {
  // Only raises a flag; the call returns and the caller carries on.
  State().quitRequested = true;
}
bool Application::IsQuitRequested() {
  return State().quitRequested;
}
int Application::TargetFrameRate() {
  return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
  State().targetFrameRate = framesPerSecond;
}
int Application::VSyncCount() {
  return State().vSyncCount;
}
void Application::SetVSyncCount(int count) {
  State().vSyncCount = count;
}

void Application::SetPaused(bool paused) {
  // Setting the same value again sends no second notice. The new value is stored before the
  // broadcast, so receivers that ask IsPaused already see it.
  if (State().paused != paused) {
    State().paused = paused;
    detail::Core().world.Broadcast(detail::World::Notice::Pause, paused);
  }
}

bool Application::IsPaused() {
  return State().paused;
}

void Application::SetFocused(bool focused) {
  if (State().focused != focused) {
    State().focused = focused;
    // The world is told before the subscribers of FocusChanged.
    detail::Core().world.Broadcast(detail::World::Notice::Focus, focused);
    State().focusChanged.InvokeLoggingErrors(focused);
  }
}

bool Application::IsFocused() {
  return State().focused;
}

Event<bool>& Application::FocusChanged() {
  return State().focusChanged;
}

Event<>& Application::Quitting() {
  return State().quitting;
}

}  // namespace engine
