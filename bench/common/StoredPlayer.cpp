// Copying a player's settings with the database's write-ahead files, and the remote values' first fetch.
#include "common/StoredPlayer.h"

#include <iostream>
#include <system_error>

#include "core/RCManager.h"
#include "engine/Paths.h"
#include "services/FirebaseRemoteConfig.h"

namespace StoredPlayer {

std::shared_ptr<engine::Settings> SettingsCopy(std::string_view tool,
                                               const std::optional<std::filesystem::path>& userDir,
                                               const std::filesystem::path& scratch) {
  if (!userDir) {
    return engine::Settings::InMemory();
  }
  const std::filesystem::path stored = *userDir / engine::Settings::kFileName;
  // The error_code overloads report a failure through this variable and do not throw.
  std::error_code error;
  if (!std::filesystem::exists(stored, error)) {
    std::cerr << tool << ": " << stored << " does not exist; using a new player\n";
    return engine::Settings::InMemory();
  }
  std::filesystem::create_directories(scratch, error);
  const std::filesystem::path copy = scratch / engine::Settings::kFileName;
  std::filesystem::copy_file(stored, copy, std::filesystem::copy_options::overwrite_existing, error);
  // In SQLite's write-ahead mode the latest commits can still be in the "-wal" file, so the main
  // file alone could miss them.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path side = stored;
    // Appends to the file name itself; the / operator would make a path inside a folder of that
    // name.
    side += suffix;
    std::filesystem::path sideCopy = copy;
    sideCopy += suffix;
    // An old side file in the scratch folder must not be paired with the new copy, and copy_file
    // would refuse to replace it.
    std::filesystem::remove(sideCopy, error);
    if (std::filesystem::exists(side, error)) {
      std::filesystem::copy_file(side, sideCopy, error);
    }
  }
  return engine::Settings::Open(copy);
}

bool FetchRemoteValues(engine::Scenario& run, const std::optional<std::filesystem::path>& userDir) {
  if (!userDir) {
    return true;
  }
  // Set before the local service is chosen, because its values come from this folder.
  engine::Paths::SetUserDir(*userDir);
  services::FirebaseRemoteConfig::UseLocal();
  engine::Task<> defaults = services::FirebaseRemoteConfig::SetDefaultsAsync(RCManager::Defaults());
  engine::Task<> fetch = services::FirebaseRemoteConfig::FetchAsync(0);
  if (!run.RunUntil([&] { return defaults.IsCompleted() && fetch.IsCompleted(); }, 20)) {
    return false;
  }
  // Started only once the fetch has ended. The result says that activation finished in time; the
  // task's own bool is not looked at.
  engine::Task<bool> activate = services::FirebaseRemoteConfig::ActivateAsync();
  return run.RunUntil([&] { return activate.IsCompleted(); }, 20);
}

}  // namespace StoredPlayer
