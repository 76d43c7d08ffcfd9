// The first manager family's plain member.
#include "GameLogic/LevelManager1.h"

#include <algorithm>

#include "core/RCManager.h"
#include "engine/Process.h"
#include "shell/pack/PacksDataManager.h"

namespace {

// Derives a descriptor from the global level alone: the level is scaled to a difficulty, which
// selects board shape and word grade, while the level itself selects the word salt. The
// acceleration is held in process state, so it stays the same during a run.
struct LevelManager1Values {
  float levelDifficultAcceleration = RCManager::GetCachedFloat(RCManager::LM1_DIFFICULT_ACCELERATION);
};

}  // namespace

std::shared_ptr<const LevelDescriptor> LevelManager1::GetLevelDescriptor(std::string_view packId) {
  // The qualified name bypasses virtual dispatch, so a subclass's override is not called here.
  return LevelManager1::GetLevelDescriptorAhead(
      PacksDataManager::GetLastAvailableGlobalLevelNumberOfPack(packId));
}

std::shared_ptr<const LevelDescriptor> LevelManager1::GetLevelDescriptorAhead(int globalLevel) {
  const float difficulty = GetLocalDifficulty(globalLevel);
  return std::make_shared<const LevelDescriptor>(GetStaticLevelDescriptor(difficulty),
                                                 GetDifficultyGradation(difficulty),
                                                 GetWordListSeedSalt(globalLevel));
}

float LevelManager1::LevelDifficultAcceleration() {
  return engine::Process::Current().State<LevelManager1Values>().levelDifficultAcceleration;
}

float LevelManager1::GetLocalDifficulty(int globalLevelIndex) {
  // At 0.003, level 100 gives about 0.3, and levels from 334 on stay at 1.
  return std::clamp(LevelDifficultAcceleration() * static_cast<float>(globalLevelIndex), 0.0f, 1.0f);
}
