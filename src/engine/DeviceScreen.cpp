// The run's safe area, density and orientation.
#include "engine/DeviceScreen.h"

#include "engine/Log.h"
#include "engine/Process.h"
#include "engine/Screen.h"

namespace engine {

namespace {

// The run's screen readings, kept in the process state so that they belong to one run. A safe area
// without a positive width and height stands for "not set".
struct DeviceScreenState {
  Rect safeArea;
  float dpi = 160;
  ScreenOrientation orientation = ScreenOrientation::Portrait;
  Event<> safeAreaChanged;
};

DeviceScreenState& State() {
  return Process::Current().State<DeviceScreenState>();
}

}  // namespace

Rect DeviceScreen::SafeArea() {
  const Rect& area = State().safeArea;
  if (area.width <= 0 || area.height <= 0) {
    // Worked out at each call, so an unset area follows the screen when its size changes.
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  }
  return area;
}

void DeviceScreen::SetSafeArea(Rect area) {
  // The effective areas are compared, not the stored ones: setting a rectangle equal to the whole
  // screen when none was set raises nothing.
  const Rect before = SafeArea();
  State().safeArea = area;
  if (!(SafeArea() == before)) {
    State().safeAreaChanged.Invoke();
  }
}

Event<>& DeviceScreen::OnSafeAreaChanged() {
  return State().safeAreaChanged;
}

float DeviceScreen::Dpi() {
  return State().dpi;
}

void DeviceScreen::SetDpi(float dpi) {
  State().dpi = dpi;
}

ScreenOrientation DeviceScreen::Orientation() {
  return State().orientation;
}

void DeviceScreen::SetOrientation(ScreenOrientation orientation) {
  if (orientation == ScreenOrientation::AutoRotation) {
    Log::Error(
        "SetOrientation: AutoRotation is a setting, not an orientation a screen has; pick one of the four");
    return;
  }
  State().orientation = orientation;
}

}  // namespace engine
