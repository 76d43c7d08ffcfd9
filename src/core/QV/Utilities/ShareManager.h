// The game's share texts: the whole game, and a pack shared from its tile.
#pragma once

#include <string_view>

namespace QV::Utilities {

class ShareManager {
 public:
  // Shares the game's link with the game's share texts and reports the share of the game.
  static void ShareGame();
  // Shares the game's link with the pack's share texts and reports the share of `packId`.
  static void Share(std::string_view packId);
};

}  // namespace QV::Utilities
