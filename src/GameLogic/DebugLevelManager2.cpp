// A tuning aid for the per-pack manager.
#include "GameLogic/DebugLevelManager2.h"

// Steps through 994 simulated levels and asks the base manager for a descriptor at each. The
// getters answer from the three fields instead of the pack id, so the fields must be set before
// each base call; afterwards they keep the last position.
std::shared_ptr<const LevelDescriptor> DebugLevelManager2::GetLevelDescriptor(std::string_view packId) {
  std::shared_ptr<const LevelDescriptor> descriptor;
  int globalLevel = 0;
  for (int pack = 0; pack < SimulatedPacks; ++pack) {
    const int amount = getPackLevelAmount(pack);
    for (int level = 0; level < amount; ++level, ++globalLevel) {
      _currentPackNumber = pack;
      _currentPackProgress = level;
      _currentPackLevelAmount = amount;
      // The qualified name bypasses virtual dispatch; a plain call would land in this override
      // again and recurse without end.
      descriptor = LevelManager2::GetLevelDescriptor(packId);
    }
  }
  return descriptor;
}

int DebugLevelManager2::GetPackNumber(std::string_view /*packId*/) {
  return _currentPackNumber;
}

int DebugLevelManager2::GetPackProgress(std::string_view /*packId*/) {
  return _currentPackProgress;
}

int DebugLevelManager2::GetPackLevelsAmount(std::string_view /*packId*/) {
  return _currentPackLevelAmount;
}

int DebugLevelManager2::getPackLevelAmount(int pack) {
  return pack == 0 ? 6 : pack == 1 ? 8 : 10;
}
