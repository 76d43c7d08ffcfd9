// What the settings popup reaches that is not in the game yet (the debug panel's gate).
#include "shell/Dialogs/SettingsDialogNeighbours.h"

#include <string>

#include "engine/Log.h"

void InertSettingsDialogNeighbours::RequestManualOverrideRefresh(bool openPanelIfEnabled) {
  engine::Log::Info(std::string("settings: DebugPanelAccessController.RequestManualOverrideRefresh(") +
                    (openPanelIfEnabled ? "true" : "false") + ") (not built yet)");
}
