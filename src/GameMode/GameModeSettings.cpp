// The edition of this build and its per-edition names, read wherever content differs by edition.
#include "GameMode/GameModeSettings.h"

#include <memory>

#include "engine/Log.h"
#include "engine/Process.h"
#include "engine/Resources.h"

namespace {

struct LoadedGameModeSettings {
  std::unique_ptr<GameModeSettings> asset;
};

}  // namespace

const GameModeSettings& GameModeSettings::Instance() {
  auto& loaded = engine::Process::Current().State<LoadedGameModeSettings>();
  if (!loaded.asset) {
    loaded.asset = std::make_unique<GameModeSettings>();
    auto json = engine::Resources::Load(ResourceName);
    if (!json || !engine::FromJson(*json, *loaded.asset)) {
      engine::Log::Error(std::string("The edition settings asset \"") + ResourceName +
                         "\" could not be read; the build runs as edition 0 (the fill-words game)");
    }
  }
  return *loaded.asset;
}
