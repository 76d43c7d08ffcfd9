// The first family with a board side shaken per player: the static side moved by a draw seeded by the user id
// and the global level, so one player always sees the same side for the same level.
#pragma once

#include <memory>
#include <string_view>

#include "GameLogic/LevelManager1.h"

class LevelManager1Randomized : public LevelManager1 {
 public:
  static constexpr std::string_view ID = "lm1r";

  // The static side S moved by a draw from [−1, 2) for S ≤ 5, [−1, 3) for 6, [−2, 3) above, within 3 to 9;
  // limits, grade and salt as the plain manager's.
  std::shared_ptr<const LevelDescriptor> GetLevelDescriptor(std::string_view packId) override;
  // Nothing: the draw is not read ahead.
  std::shared_ptr<const LevelDescriptor> GetLevelDescriptorAhead(int) override { return nullptr; }
  std::string_view LevelManagerId() const override { return ID; }

  // hash(userId + "_" + globalLevel), the seed of the player's draws for that level.
  static int UserLevelHash(int globalLevel);
};
