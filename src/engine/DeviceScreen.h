// The device's screen beyond its size: the safe area outside cut-outs and system bars, its density and its
// orientation, as the presenter or a test sets them.
#pragma once

#include "engine/Event.h"
#include "engine/Vector2.h"

namespace engine {

// The numbers of the platform; AutoRotation is a setting, never a reading.
enum class ScreenOrientation {
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5
};

class DeviceScreen {
 public:
  // Pixels from the screen's lower-left corner; the whole screen (Screen.h) unless an area was set.
  static Rect SafeArea();
  // An area of no size returns to the whole screen.
  static void SetSafeArea(Rect area);
  // Raised when a set area changes what SafeArea returns.
  static Event<>& OnSafeAreaChanged();
  // Dots per inch; 160 (one density-independent point per pixel) unless set.
  static float Dpi();
  static void SetDpi(float dpi);
  // Portrait unless set; setting AutoRotation is refused with an error.
  static ScreenOrientation Orientation();
  static void SetOrientation(ScreenOrientation orientation);
};

}  // namespace engine
