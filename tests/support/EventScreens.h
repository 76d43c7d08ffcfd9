// What the tests of the event screens share: the shipped sprites in the test's data folder, the name of the
// popup on top, and a connected server with the touch blocker of the run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/HttpRouteTable.h"
#include "engine/PathsTestFolder.h"
#include "engine/Popup.h"
#include "engine/PopupManager.h"
#include "engine/Scenario.h"
#include "shell/TouchBlocker.h"
#include "support/ConnectedServer.h"

namespace testing_support {

// The screens draw with the game's own sprites.
inline void LinkShippedAssets(engine::testing::TestFolder& folder) {
  std::filesystem::create_directory_symlink(std::filesystem::path(TAMBERLYN_SOURCE_DATA_DIR) / "assets",
                                            folder.Path() / "assets");
}

// The popup shown last, by name; "" when none is shown.
inline std::string LastPopupName() {
  engine::Popup* popup = engine::PopupManager::LastShownPopup();
  return popup != nullptr ? popup->PopupName() : "";
}

// The touch blocker of this run (claims and fly-ins block touches), and a server answering `serverMillis`.
inline void ConnectScreens(engine::Scenario& scenario, const std::shared_ptr<engine::HttpRouteTable>& routes,
                           std::int64_t serverMillis) {
  TouchBlocker::Create();
  ConnectServer(scenario, routes, serverMillis);
}

}  // namespace testing_support
