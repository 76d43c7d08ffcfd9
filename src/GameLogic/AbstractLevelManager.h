// The base of every level manager: the shared mappings from a local difficulty (0 to 1) to one of seven board
// shapes and to a word difficulty grade, both bent by pinned remote exponents.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "levels/LevelDescriptor.h"

class AbstractLevelManager {
 public:
  static constexpr int DIFFICULTY_GRADATIONS_NUMBER = 5;
  static constexpr int DescriptorScaleCalculation = 11;

  virtual ~AbstractLevelManager() = default;

  // The descriptor of the pack's next level; may be an ExplicitLevelDescriptor.
  virtual std::shared_ptr<const LevelDescriptor> GetLevelDescriptor(std::string_view packId) = 0;
  // The descriptor the global level will get, read ahead without changing anything, when nothing the player
  // does before can change it; nothing otherwise (the default).
  virtual std::shared_ptr<const LevelDescriptor> GetLevelDescriptorAhead(int globalLevel);
  // Added to the words seed of the level; 0 unless a manager mixes in its own.
  virtual int GetWordListSeedSalt(int globalLevel) const;
  // True only for the manager that exists to tune another.
  virtual bool IsDebug() const { return false; }
  // The manager's registry id.
  virtual std::string_view LevelManagerId() const = 0;

  // The seven board shapes, side 3 to 8, in increasing order; valid for the whole program.
  static const std::array<StaticLevelDescriptor, 7>& StaticLevelDescriptors();
  // The shape for a local difficulty: row floor((min(d^exp, 1) + 1e-10) × 11) of the table, within 0 to 6.
  static const StaticLevelDescriptor& GetStaticLevelDescriptor(float localDifficulty);
  // The word difficulty grade for a local difficulty: trunc(min(d^exp, 1) × 5) + 1 within 2 to 5.
  static int GetDifficultyGradation(float localDifficulty);
  // Pinned remote "static_descriptor_correction_exp" (default 0.4), read on every use.
  static float StaticDescriptorCorrectionExp();
  // Pinned remote "words_difficulty_correction_exp" (default 0.75), read on every use.
  static float WordDifficultyCorrectionExp();
};
