// The developers' board scene ("board-sample"): a level on the letter grid with the small words list and
// the coin counter, playable with the mouse, until the game screen proper takes this place.
#pragma once

#include <string>
#include <string_view>

#include "GameLogic/LevelData.h"

class BoardSample {
 public:
  static constexpr const char* kSceneName = "board-sample";
  static constexpr int kBoardDimen = 5;
  // Registers the scene and the templates it uses for the run.
  static void Register();
  // The pack whose id seeds the sample's board and words.
  static void SetPackId(std::string packId);
  // A board cut by the generator, seeded by the pack id, with game words of the store on its rows; an
  // empty level when the store has no words of a row's length.
  static LevelData ComposeSampleLevel(std::string_view packId, int boardDimen);
};
