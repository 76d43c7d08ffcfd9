// Stand-in for the Android platform bridge.
#include "services/AndroidBridge.h"

#include <string>
#include <utility>

#include <SDL.h>

#include "engine/Log.h"
#include "engine/Process.h"
#include "services/ServiceCallLog.h"

namespace services {
namespace {

// Answers the battery level from a scripted function or the constant, and turns share and
// clipboard calls into log records, with a copy to SDL's clipboard once UseClipboard has switched
// it on. Both settings belong to the current process run.
struct AndroidBridgeState {
  std::function<float()> batteryLevel;
  bool clipboard = false;
};

AndroidBridgeState& State() {
  return engine::Process::Current().State<AndroidBridgeState>();
}

}  // namespace

float AndroidBridge::BatteryLevel() {
  const AndroidBridgeState& state = State();
  // A scripted function is called anew at each read, so the level can change during a run.
  return state.batteryLevel ? state.batteryLevel() : kDefaultBatteryLevel;
}

void AndroidBridge::ScriptBatteryLevel(std::function<float()> level) {
  State().batteryLevel = std::move(level);
}

void AndroidBridge::ShareText(std::string_view title, std::string_view text) {
  ServiceCallLog::Instance().Record("android", "ShareChooser",
                                    {{"title", std::string(title)}, {"text", std::string(text)}});
  // The flag is tested first, so SDL is not touched while it is off. The std::string supplies the
  // terminating null that a string_view does not promise.
  if (State().clipboard && SDL_SetClipboardText(std::string(text).c_str()) != 0) {
    engine::Log::Warning(std::string("The shared text could not be put on the clipboard: ") + SDL_GetError());
  }
}

void AndroidBridge::SetClipboardText(std::string_view text) {
  ServiceCallLog::Instance().Record("android", "Clipboard", {{"text", std::string(text)}});
  if (State().clipboard && SDL_SetClipboardText(std::string(text).c_str()) != 0) {
    engine::Log::Warning(std::string("The text could not be put on the clipboard: ") + SDL_GetError());
  }
}

void AndroidBridge::UseClipboard(bool use) {
  State().clipboard = use;
}

}  // namespace services
