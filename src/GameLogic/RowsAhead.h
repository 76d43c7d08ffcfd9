// The board of a level composed ahead: the generator's search for a level's side, word limits, pack row and
// seed runs on a worker thread while the current level is played, and is handed over when the composition
// asks for that very search. The search reads nothing but its own copies, so the result is the one the
// composition would compute itself.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/Generator.h"
#include "GameLogic/Row.h"
#include "lang/Random.h"
#include "levels/LevelDescriptor.h"

class RowsAhead {
 public:
  // Starts the search on a worker thread with a copy of `random`, after waiting out one still running.
  static void Start(const LevelDescriptor& descriptor, int32_t packWordLength, const lang::Random& random);
  // The started search if it had exactly these inputs (side, word limits, pack row length and the state of
  // `random`): waits for its end, fills `tries` and leaves `random` as the search leaves it. Nothing when no
  // search was started or it had other inputs; either way no search is kept afterwards.
  static std::optional<std::optional<std::vector<Row>>> Take(const LevelDescriptor& descriptor,
                                                             int32_t packWordLength, lang::Random& random,
                                                             GeneratorTries& tries);
};
