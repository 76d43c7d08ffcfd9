// The menu neighbours' registry and their logging stand-ins.
#include "shell/MainMenuNeighbours.h"
#include "core/Console.h"

#include <string>

namespace {

void Note(const std::string& text) {
  Debugging::Console::Log("main menu: " + text + " (not built yet)");
}

}  // namespace

void InertMainMenuNeighbours::ShowRegularGame(std::string_view packId) {
  Note("GameDialog.Show(Regular, " + std::string(packId) + ")");
}

void InertMainMenuNeighbours::HideBanner() {
  Note("AdsManager.HideBanner");
}
