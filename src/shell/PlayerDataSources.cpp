#include "shell/PlayerDataSources.h"

#include "engine/Application.h"
#include "engine/Process.h"

PlayerDataSources::PlayerDataSources()
    : AvatarSymbolsCount([] { return 1; }),
      AvatarBackgroundsCount([] { return 1; }),
      ApplicationVersion([] { return std::string(engine::Application::Version()); }) {}

PlayerDataSources& PlayerDataSources::Current() {
  return engine::Process::Current().State<PlayerDataSources>();
}
