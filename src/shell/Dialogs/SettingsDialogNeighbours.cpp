// What the settings popup reaches that is not in the game yet (the debug panel's gate).
#include "shell/Dialogs/SettingsDialogNeighbours.h"
#include "core/Console.h"

#include <string>

void InertSettingsDialogNeighbours::RequestManualOverrideRefresh(bool openPanelIfEnabled) {
  Debugging::Console::Log(std::string("settings: DebugPanelAccessController.RequestManualOverrideRefresh(") +
                          (openPanelIfEnabled ? "true" : "false") + ") (not built yet)");
}
