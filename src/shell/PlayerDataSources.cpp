// What the player data reads of the avatar icon set and the build, answered from both.
#include "shell/PlayerDataSources.h"

#include <algorithm>

#include "engine/Application.h"
#include "shell/PlayerIcons.h"

namespace {

// A set that could not be read still gives one choice, so a new profile always gets valid indexes.
int AtLeastOne(std::size_t count) {
  return static_cast<int>(std::max<std::size_t>(count, 1));
}

}  // namespace

int PlayerDataSources::AvatarSymbolsCount() {
  return AtLeastOne(PlayerIcons::Instance().Symbols.size());
}

int PlayerDataSources::AvatarBackgroundsCount() {
  return AtLeastOne(PlayerIcons::Instance().Backgrounds.size());
}

std::string PlayerDataSources::ApplicationVersion() {
  return std::string(engine::Application::Version());
}
