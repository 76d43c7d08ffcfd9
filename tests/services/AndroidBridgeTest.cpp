// Tests of the Android bridge stand-in: the share chooser's record and the clipboard it fills in a window,
// and the scripted battery level.
#include "services/AndroidBridge.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "engine/Scenario.h"
#include "services/ServiceCallLog.h"

namespace services {
namespace {

TEST(AndroidBridgeTest, TheShareChooserRecordsItsTitleAndTextAndOnlyAWindowFillsTheClipboard) {
  // SDL picks its video driver when the subsystem starts, so the variable is set before
  // SDL_InitSubSystem.
  engine::Scenario scenario;
  // The headless video driver keeps its own clipboard, so no person's clipboard is touched.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  // A known text is placed first, so that a share which leaves the clipboard alone can be told
  // from one that fills it.
  SDL_SetClipboardText("before");
  AndroidBridge::ShareText("Share the game", "Find words https://game.example/get");
  const char* untouched = SDL_GetClipboardText();
  // SDL hands over an allocated string that the caller must free, so the text is copied before
  // SDL_free. The later read follows the same order.
  const std::string clipboardBefore = untouched;
  SDL_free(const_cast<char*>(untouched));

  AndroidBridge::UseClipboard(true);
  AndroidBridge::ShareText("Share the game", "Второй текст");
  const char* shared = SDL_GetClipboardText();
  const std::string clipboardAfter = shared;
  SDL_free(const_cast<char*>(shared));
  // Video is shut down before the checks, so a failed assertion below cannot leave it running for
  // later tests.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);

  EXPECT_EQ(clipboardBefore, "before");
  EXPECT_EQ(clipboardAfter, "Второй текст");
  const std::vector<ServiceCall> shares = ServiceCallLog::Instance().CallsOf("android", "ShareChooser");
  // Both shares are recorded, with or without the clipboard in use. The assertion guards the
  // indexing that follows.
  ASSERT_EQ(shares.size(), 2u);
  EXPECT_EQ(std::get<std::string>(*shares[0].Argument("title")), "Share the game");
  EXPECT_EQ(std::get<std::string>(*shares[0].Argument("text")), "Find words https://game.example/get");
  EXPECT_EQ(std::get<std::string>(*shares[1].Argument("text")), "Второй текст");
}

TEST(AndroidBridgeTest, TheBatteryIsFullUnlessScriptedAndANewRunForgetsTheScript) {
  {
    engine::Scenario scenario;
    EXPECT_EQ(AndroidBridge::BatteryLevel(), AndroidBridge::kDefaultBatteryLevel);
    float level = 0.4F;
    // The script holds a reference to the local variable, so changing level changes the next
    // reading, and the script must be replaced before the variable goes out of scope.
    AndroidBridge::ScriptBatteryLevel([&level] { return level; });
    EXPECT_EQ(AndroidBridge::BatteryLevel(), 0.4F);
    level = 0.1F;
    EXPECT_EQ(AndroidBridge::BatteryLevel(), 0.1F) << "each read asks the script";
    AndroidBridge::ScriptBatteryLevel(nullptr);
    EXPECT_EQ(AndroidBridge::BatteryLevel(), AndroidBridge::kDefaultBatteryLevel);
    // Left in place on purpose when the block ends: the scenario created next has to report the
    // default and not 0.2.
    AndroidBridge::ScriptBatteryLevel([] { return 0.2F; });
  }
  engine::Scenario next;
  EXPECT_EQ(AndroidBridge::BatteryLevel(), AndroidBridge::kDefaultBatteryLevel);
}

}  // namespace
}  // namespace services
