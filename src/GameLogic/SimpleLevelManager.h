// The composer's fallback manager: a fixed 5 × 5 board with words of 3 to 9 letters; only the word grade
// follows the global level.
#pragma once

#include <memory>
#include <string_view>

#include "GameLogic/AbstractLevelManager.h"

class SimpleLevelManager : public AbstractLevelManager {
 public:
  static constexpr std::string_view ID = "lm_simple";
  static constexpr int DefaultBoardDimen = 5;
  static constexpr int DefaultMinWordSize = 3;
  static constexpr int DefaultMaxWordSize = 9;
  static constexpr float LevelDifficultAcceleration = 0.0024f;

  // Side 5, limits 3 to 9, the grade of 0.0024 × g for the pack's next global level g, salt 0.
  std::shared_ptr<const LevelDescriptor> GetLevelDescriptor(std::string_view packId) override;
  // The same for global level g, which is all it depends on.
  std::shared_ptr<const LevelDescriptor> GetLevelDescriptorAhead(int globalLevel) override;
  std::string_view LevelManagerId() const override { return ID; }
};
