// Application-wide switches and notices: quit, frame pacing, pause and focus.
#pragma once

#include <string_view>

#include "engine/Event.h"

namespace engine {

class Application {
 public:
  // The program's version ("1.2.3"), as the build declares it.
  static std::string_view Version();
  // Asks the program loop to stop after this frame; it then sends OnApplicationQuit to every component.
  static void Quit();
  static bool IsQuitRequested();

  // Frames per second the program loop paces to; -1 (the default) leaves pacing to vertical sync.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  // 0 switches vertical sync off; n paces to 60 / n frames per second when no target frame rate is set.
  static int VSyncCount();
  static void SetVSyncCount(int count);

  // Sends OnApplicationPause / OnApplicationFocus to every enabled component of an active object, in creation
  // order, when the state changes.
  static void SetPaused(bool paused);
  static bool IsPaused();
  static void SetFocused(bool focused);
  static bool IsFocused();

  // The same focus and quit notices for objects that are not components, after the components, in
  // subscription order.
  static Event<bool>& FocusChanged();
  static Event<>& Quitting();
};

}  // namespace engine
