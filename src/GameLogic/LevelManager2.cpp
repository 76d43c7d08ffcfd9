// The manager whose difficulty grows per pack.
#include "GameLogic/LevelManager2.h"

#include <algorithm>
#include <cmath>

#include "core/RCManager.h"
#include "engine/Process.h"
#include "shell/pack/PacksDataManager.h"

namespace {

// Turns a pack's index, progress and level count into one difficulty, which then selects both the
// static row and the grade. The three numbers come from virtual methods, so a subclass can replace
// them without touching the formula, while the formula itself is static and takes its five
// coefficients from values kept in the current process's state.
struct LevelManager2Values {
  float perPackAcceleration = RCManager::GetCachedFloat(RCManager::LM2_DIFFICULTY_PER_PACK_ACCELERATION);
  float perPackLevelAcceleration =
      RCManager::GetCachedFloat(RCManager::LM2_DIFFICULTY_PER_PACK_LEVEL_ACCELERATION);
  float perPackExp = RCManager::GetCachedFloat(RCManager::LM2_DIFFICULTY_PER_PACK_EXP);
  float perPackLowRestriction = RCManager::GetCachedFloat(RCManager::LM2_DIFFICULTY_PER_PACK_LOW_RESTRICTION);
  float perPackInsideCorrectionExp =
      RCManager::GetCachedFloat(RCManager::LM2_DIFFICULTY_PER_PACK_INSIDE_CORRECTION_EXP);
};

LevelManager2Values& Values() {
  return engine::Process::Current().State<LevelManager2Values>();
}

// Computes in double and rounds to float once at the end; a float call of std::pow may differ in
// the last bits.
float Power(float base, float exponent) {
  return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

}  // namespace

std::shared_ptr<const LevelDescriptor> LevelManager2::GetLevelDescriptor(std::string_view packId) {
  const float difficulty =
      GetLocalDifficulty(GetPackNumber(packId), GetPackProgress(packId), GetPackLevelsAmount(packId));
  // The global level feeds only the word seed salt here; the difficulty above does not depend on
  // it.
  const int globalLevel = PacksDataManager::GetLastAvailableGlobalLevelNumberOfPack(packId);
  return std::make_shared<const LevelDescriptor>(GetStaticLevelDescriptor(difficulty),
                                                 GetDifficultyGradation(difficulty),
                                                 GetWordListSeedSalt(globalLevel));
}

int LevelManager2::GetPackNumber(std::string_view packId) {
  return PacksDataManager::GetPackIndex(packId);
}

int LevelManager2::GetPackProgress(std::string_view packId) {
  return PacksDataManager::GetPackProgress(packId);
}

int LevelManager2::GetPackLevelsAmount(std::string_view packId) {
  return PacksDataManager::GetPackLevelsAmount(packId);
}

float LevelManager2::DifficultyPerPackAcceleration() {
  return Values().perPackAcceleration;
}

float LevelManager2::DifficultyPerPackLevelAcceleration() {
  return Values().perPackLevelAcceleration;
}

float LevelManager2::DifficultyPerPackExp() {
  return Values().perPackExp;
}

float LevelManager2::DifficultyPerPackLowRestriction() {
  return Values().perPackLowRestriction;
}

float LevelManager2::DifficultyPerPackInsideCorrectionExp() {
  return Values().perPackInsideCorrectionExp;
}

float LevelManager2::GetLocalDifficulty(int packNumber, int packProgress, int packLevelsAmount) {
  const float n = static_cast<float>(packNumber);
  // The cap applies before the power, so it limits the base and not the result: with acceleration
  // 0.1, index 7, restriction 0.5 and exponent 2, min(0.7, 0.5) squared gives 0.25.
  const float base = Power(std::min(DifficultyPerPackAcceleration() * n, DifficultyPerPackLowRestriction()),
                           DifficultyPerPackExp());
  // An unlisted pack has no levels; 0 ÷ 0 would make the whole difficulty undefined.
  const float share =
      packLevelsAmount > 0 ? static_cast<float>(packProgress) / static_cast<float>(packLevelsAmount) : 0.0f;
  // The + 1 lets the first pack, index 0, raise 1 instead of 0, so its progress still counts.
  // Index 3, progress 5 of 20, acceleration 0.2 and exponent 0.5 give 0.25 × 0.2 × 2 = 0.1.
  const float inside =
      share * DifficultyPerPackLevelAcceleration() * Power(n + 1.0f, DifficultyPerPackInsideCorrectionExp());
  return std::clamp(inside + base, 0.0f, 1.0f);
}
