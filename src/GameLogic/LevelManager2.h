// The manager whose difficulty grows per pack: a base that rises with the pack's index and a part that rises
// with the progress inside the pack.
#pragma once

#include <memory>
#include <string_view>

#include "GameLogic/AbstractLevelManager.h"

class LevelManager2 : public AbstractLevelManager {
 public:
  static constexpr std::string_view ID = "lm2";

  // The static row and grade of d = (p ÷ a) × DifficultyPerPackLevelAcceleration × (n + 1)^InsideExp +
  // min(DifficultyPerPackAcceleration × n, LowRestriction)^DifficultyPerPackExp within 0 to 1, for the pack's
  // index n, progress p and level count a.
  std::shared_ptr<const LevelDescriptor> GetLevelDescriptor(std::string_view packId) override;
  std::string_view LevelManagerId() const override { return ID; }

  // The pack's 0-based index in the pack list; 0 (logged) for an unlisted id.
  virtual int GetPackNumber(std::string_view packId);
  // Levels solved in the pack.
  virtual int GetPackProgress(std::string_view packId);
  // Levels in the pack; 0 for an unlisted id.
  virtual int GetPackLevelsAmount(std::string_view packId);

  // Pinned remote values, each read once per process.
  static float DifficultyPerPackAcceleration();
  static float DifficultyPerPackLevelAcceleration();
  static float DifficultyPerPackExp();
  static float DifficultyPerPackLowRestriction();
  static float DifficultyPerPackInsideCorrectionExp();

  // The local difficulty for a pack index, its progress and its level count; a pack without levels has no
  // inside part.
  static float GetLocalDifficulty(int packNumber, int packProgress, int packLevelsAmount);
};
