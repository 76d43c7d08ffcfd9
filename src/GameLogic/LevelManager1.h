// The first manager family's plain member: the board shape and word grade follow the global level at a pinned
// acceleration.
#pragma once

#include <memory>
#include <string_view>

#include "GameLogic/AbstractLevelManager.h"

class LevelManager1 : public AbstractLevelManager {
 public:
  static constexpr std::string_view ID = "lm1";

  // Side and limits of the static row and the grade of d = LevelDifficultAcceleration × g, for the pack's
  // next global level g.
  std::shared_ptr<const LevelDescriptor> GetLevelDescriptor(std::string_view packId) override;
  // The same for global level g, which is all it depends on.
  std::shared_ptr<const LevelDescriptor> GetLevelDescriptorAhead(int globalLevel) override;
  std::string_view LevelManagerId() const override { return ID; }

  // Pinned remote "lm1_difficult_acceleration" (default 0.003), read once per process.
  static float LevelDifficultAcceleration();
  // LevelDifficultAcceleration × globalLevelIndex in single precision, within 0 to 1.
  static float GetLocalDifficulty(int globalLevelIndex);
};
