// Stand-in for the Android platform bridge: the battery level (a constant unless a test scripts it) and the
// share chooser and the clipboard (recorded; in a window the texts also go to the window system's clipboard,
// where a person can paste them).
#pragma once

#include <functional>
#include <string_view>

namespace services {

class AndroidBridge {
 public:
  static constexpr float kDefaultBatteryLevel = 1.0F;

  // The battery's charge, 0 to 1.
  static float BatteryLevel();
  // Answers later reads from `level` for the rest of this run (tests); null returns to the constant.
  static void ScriptBatteryLevel(std::function<float()> level);

  // Opens the share chooser for a plain text with the chooser's title ("ShareChooser" in the call log).
  static void ShareText(std::string_view title, std::string_view text);
  // Puts the text on the system clipboard ("Clipboard" in the call log; in a window, SDL's clipboard).
  static void SetClipboardText(std::string_view text);
  // From now on in this run, the shared text is also put on the window system's clipboard (the windowed
  // program switches it on).
  static void UseClipboard(bool use);
};

}  // namespace services
