// The menu neighbours' registry and their logging stand-ins.
#include "shell/MainMenuNeighbours.h"

#include <string>

#include "engine/Log.h"

namespace {

void Note(const std::string& text) {
  engine::Log::Info("main menu: " + text + " (not built yet)");
}

}  // namespace

void InertMainMenuNeighbours::ShowRegularGame(std::string_view packId) {
  Note("GameDialog.Show(Regular, " + std::string(packId) + ")");
}

void InertMainMenuNeighbours::HideBanner() {
  Note("AdsManager.HideBanner");
}
