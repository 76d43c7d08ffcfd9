// The menu neighbours' registry and their logging stand-ins.
#include "shell/MainMenuNeighbours.h"

#include <string>

#include "engine/Log.h"
#include "engine/Process.h"

namespace {

struct NeighboursState {
  std::shared_ptr<MainMenuNeighbours> current = std::make_shared<InertMainMenuNeighbours>();
};

void Note(const std::string& text) {
  engine::Log::Info("main menu: " + text + " (not built yet)");
}

}  // namespace

MainMenuNeighbours& MainMenuNeighbours::Current() {
  return *engine::Process::Current().State<NeighboursState>().current;
}

void MainMenuNeighbours::Use(std::shared_ptr<MainMenuNeighbours> neighbours) {
  engine::Process::Current().State<NeighboursState>().current =
      neighbours ? std::move(neighbours) : std::make_shared<InertMainMenuNeighbours>();
}

void InertMainMenuNeighbours::ShowRegularGame(std::string_view packId) {
  Note("GameDialog.Show(Regular, " + std::string(packId) + ")");
}

void InertMainMenuNeighbours::HideBanner() {
  Note("AdsManager.HideBanner");
}
