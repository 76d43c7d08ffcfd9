// Reads the remote "explicit_level_data" text: entries "level=grid seed,words seed,side,min,max,pack word
// length,grade" separated by ";" or line breaks, keyed by the level number shown to the player (1-based).
#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "GameLogic/ExplicitLevelData.h"

// One parsed entry's values, in entry order.
struct LevelSeedPair {
  int GridSeed = 0;
  int WordsSeed = 0;
  int BoardDimension = 0;
  int MinWordSize = 0;
  int MaxWordSize = 0;
  int PackWordLength = 0;
  int DifficultyGradation = 0;

  friend bool operator==(const LevelSeedPair&, const LevelSeedPair&) = default;
};

class ExplicitLevelDataParser {
 public:
  using Map = std::map<int, LevelSeedPair>;

  // The entry of the shown level number, or nothing.
  static std::optional<ExplicitLevelData> TryGetData(int level);
  // The map of the live remote text, parsed again only when the text changed; valid until the next call.
  static const Map& GetMap();
  // The entries of a text; a malformed entry is dropped with a warning, and a later entry for a level wins.
  static Map Parse(std::string_view raw);
};
