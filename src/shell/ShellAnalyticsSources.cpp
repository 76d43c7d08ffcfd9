// What analytics reads of the shell, answered by the packs and the player data.
#include "shell/ShellAnalyticsSources.h"

#include "shell/DataManager.h"
#include "shell/pack/PacksDataManager.h"

std::optional<std::string> ShellAnalyticsSources::LocalLevelId(int globalLevelIndex) {
  return PacksDataManager::GetLocalLevelId(globalLevelIndex);
}

int ShellAnalyticsSources::LastAvailableGlobalLevelNumberOfPack(std::string_view packId) {
  return PacksDataManager::GetLastAvailableGlobalLevelNumberOfPack(packId);
}

std::string ShellAnalyticsSources::GameSessionID() {
  return DataManager::GameSessionID();
}
