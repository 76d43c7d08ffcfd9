// The saved-level reader on any stored text: parsed, read as a level state and checked as the grid checks it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Log.h"
#include "engine/Process.h"
#include "engine/Settings.h"
#include "game/GameGrid.h"
#include "levelstate/LevelState.h"
#include "shell/DataManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEchoToStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto store = engine::Settings::InMemory();
  engine::Settings::Use(store);
  store->SetString("LevelStateForru_000001", std::string_view(reinterpret_cast<const char*>(data), size));
  if (std::optional<LevelState> state = DataManager::LoadLevelState("ru_000001")) {
    GameGrid::WhyUnplayable(state->levelData);
  }
  engine::Settings::Use(nullptr);
  // The run's state goes with the input, so that none is left at exit.
  engine::Process::Reset();
  return 0;
}
