// What the player data reads of the avatar icon set and the build: tests replace the entries.
#include "shell/PlayerDataSources.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Process.h"
#include "shell/PlayerIcons.h"

namespace {

// A set that could not be read still gives one choice, so a new profile always gets valid indexes.
int AtLeastOne(std::size_t count) {
  return static_cast<int>(std::max<std::size_t>(count, 1));
}

}  // namespace

PlayerDataSources::PlayerDataSources()
    : AvatarSymbolsCount([] { return AtLeastOne(PlayerIcons::Instance().Symbols.size()); }),
      AvatarBackgroundsCount([] { return AtLeastOne(PlayerIcons::Instance().Backgrounds.size()); }),
      ApplicationVersion([] { return std::string(engine::Application::Version()); }) {}

PlayerDataSources& PlayerDataSources::Current() {
  return engine::Process::Current().State<PlayerDataSources>();
}
