// The played-level readers on any stored text: the store's start and the upgrade of an old data version.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Analytics/PlayedLevelsDataManager.h"
#include "engine/Log.h"
#include "engine/Process.h"
#include "engine/Settings.h"
#include "shell/DataManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEchoToStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto store = engine::Settings::InMemory();
  engine::Settings::Use(store);
  engine::Process::Reset();
  store->SetString(PlayedLevelsDataManager::StorageKey, text);
  PlayedLevelsDataManager::Init();
  PlayedLevelsDataManager::SaveAnalytics();
  store->SetString(PlayedLevelsDataManager::StorageKey, text);
  DataManager::UpgradeDataFormatToVer146();
  engine::Settings::Use(nullptr);
  // The run's state goes with the input, so that none is left at exit.
  engine::Process::Reset();
  return 0;
}
