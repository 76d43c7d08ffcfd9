// What the settings popup reaches that is not in the game yet (the debug panel's gate).
#include "shell/Dialogs/SettingsDialogNeighbours.h"

#include <string>

#include "engine/Log.h"
#include "engine/Process.h"

namespace {

struct NeighboursState {
  std::shared_ptr<SettingsDialogNeighbours> current = std::make_shared<InertSettingsDialogNeighbours>();
};

}  // namespace

SettingsDialogNeighbours& SettingsDialogNeighbours::Current() {
  return *engine::Process::Current().State<NeighboursState>().current;
}

void SettingsDialogNeighbours::Use(std::shared_ptr<SettingsDialogNeighbours> neighbours) {
  engine::Process::Current().State<NeighboursState>().current =
      neighbours ? std::move(neighbours) : std::make_shared<InertSettingsDialogNeighbours>();
}

void InertSettingsDialogNeighbours::RequestManualOverrideRefresh(bool openPanelIfEnabled) {
  engine::Log::Info(std::string("settings: DebugPanelAccessController.RequestManualOverrideRefresh(") +
                    (openPanelIfEnabled ? "true" : "false") + ") (not built yet)");
}
