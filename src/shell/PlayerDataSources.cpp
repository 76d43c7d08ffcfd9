#include "shell/PlayerDataSources.h"

#include "engine/Process.h"

PlayerDataSources::PlayerDataSources()
    : AvatarSymbolsCount([] { return 1; }),
      AvatarBackgroundsCount([] { return 1; }),
      ApplicationVersion([] { return std::string("0.1.0"); }) {}

PlayerDataSources& PlayerDataSources::Current() {
  return engine::Process::Current().State<PlayerDataSources>();
}
