// The base of every level manager.
#include "GameLogic/AbstractLevelManager.h"

#include <algorithm>
#include <cmath>

#include "core/RCManager.h"

namespace {

// d^exp as the platform's single-precision power computes it: in double, then narrowed.
float CorrectedDifficulty(float localDifficulty, float exponent) {
  // Both casts widen to double before the power is taken, so the rounding to float happens once,
  // on the result; rows and grades near a boundary depend on that.
  return static_cast<float>(std::pow(static_cast<double>(localDifficulty), static_cast<double>(exponent)));
}

}  // namespace

std::shared_ptr<const LevelDescriptor> AbstractLevelManager::GetLevelDescriptorAhead(int) {
  return nullptr;
}

int AbstractLevelManager::GetWordListSeedSalt(int /*globalLevel*/) const {
  return 0;
}

// The rows must stay in order of difficulty, because GetStaticLevelDescriptor uses the position as
// the rank. The last two share side 8 and differ only in the longest word, 10 against 12.
const std::array<StaticLevelDescriptor, 7>& AbstractLevelManager::StaticLevelDescriptors() {
  static const std::array<StaticLevelDescriptor, 7> descriptors{
      StaticLevelDescriptor(3, WordSizeLimits(3, 5)),  StaticLevelDescriptor(4, WordSizeLimits(3, 6)),
      StaticLevelDescriptor(5, WordSizeLimits(3, 7)),  StaticLevelDescriptor(6, WordSizeLimits(3, 8)),
      StaticLevelDescriptor(7, WordSizeLimits(3, 9)),  StaticLevelDescriptor(8, WordSizeLimits(3, 10)),
      StaticLevelDescriptor(8, WordSizeLimits(3, 12)),
  };
  return descriptors;
}

const StaticLevelDescriptor& AbstractLevelManager::GetStaticLevelDescriptor(float localDifficulty) {
  // With the exponent at 0.4, a difficulty of 0.1 becomes about 0.398, scales to 4.38 and picks
  // row 4: side 7, words of 3 to 9.
  const float p = CorrectedDifficulty(localDifficulty, StaticDescriptorCorrectionExp());
  // A negative difficulty has no real power; it takes the lowest row, as a negative power would.
  const float scaled =
      p >= 0 ? (std::min(p, 1.0f) + 1e-10f) * static_cast<float>(DescriptorScaleCalculation) : 1.1e-9f;
  const int last = static_cast<int>(StaticLevelDescriptors().size()) - 1;
  // The scale of 11 exceeds the seven rows, so the clamp is what keeps the index inside the table;
  // at exponent 0.4 the last row already serves difficulties from about 0.22 up.
  const int row = std::clamp(static_cast<int>(std::floor(scaled)), 0, last);
  return StaticLevelDescriptors()[static_cast<std::size_t>(row)];
}

int AbstractLevelManager::GetDifficultyGradation(float localDifficulty) {
  const float p = CorrectedDifficulty(localDifficulty, WordDifficultyCorrectionExp());
  // A NaN power fails the comparison too and becomes 0, so the cast to int below stays defined.
  // With the exponent at 0.75, a difficulty of 0.5 gives about 0.595, then 2.97, then grade 3.
  const float value = p >= 0 ? std::min(p, 1.0f) * static_cast<float>(DIFFICULTY_GRADATIONS_NUMBER) : 0.0f;
  const int grade = static_cast<int>(value) + 1;
  // Difficulty 0 would give grade 1 and is raised to 2; difficulty 1 would give 6 and is cut to 5.
  return std::clamp(grade, 2, DIFFICULTY_GRADATIONS_NUMBER);
}

float AbstractLevelManager::StaticDescriptorCorrectionExp() {
  return RCManager::GetCachedFloat(RCManager::STATIC_DESCRIPTOR_CORRECTION_EXP);
}

float AbstractLevelManager::WordDifficultyCorrectionExp() {
  return RCManager::GetCachedFloat(RCManager::WORDS_DIFFICULTY_CORRECTION_EXP);
}
