// The fixed first level that teaches the game.
#include "GameLogic/TutorialLevelComposer.h"

#include <array>
#include <string>
#include <vector>

#include "Analytics/PlayedLevelAnalyst.h"
#include "Analytics/SpecialPlayedLevelAnalyst.h"
#include "engine/Localization.h"
#include "shell/pack/PacksDataManager.h"

namespace {

// Builds the fixed tutorial board from a constant table of terms and cells. ComposeLevelData
// translates the terms in table order, pairs each text with its cells, and passes the texts on to
// Analyst, which picks the statistics record depending on whether a pack is given.
struct TutorialWord {
  // A localisation key rather than the word itself; it is looked up when the level is composed.
  std::string_view term;
  // Cells in path order, each beside the one before it, as in (0,1), (0,0), (1,0).
  std::array<LetterPosition, 3> cells;
};

// The nine cells, each used once; the first word bends at the corner.
const std::array<TutorialWord, 3> kWords{{
    {"Tutorial word 1", {LetterPosition(0, 1), LetterPosition(0, 0), LetterPosition(1, 0)}},
    {"Tutorial word 2", {LetterPosition(1, 1), LetterPosition(1, 2), LetterPosition(0, 2)}},
    {"Tutorial word 3", {LetterPosition(2, 0), LetterPosition(2, 1), LetterPosition(2, 2)}},
}};

PlayedLevelAnalyst Analyst(std::optional<std::string_view> packId, const LevelDescriptor& descriptor,
                           std::vector<std::string> texts) {
  // Without a pack there is no progress or level number to look up, so the texts are dropped and a
  // fixed game id is recorded.
  if (!packId) {
    return SpecialPlayedLevelAnalyst(SpecialPlayedLevelAnalyst::TUTORIAL_GAME_ID,
                                     std::string(TutorialLevelComposer::LevelManagerId), descriptor, "");
  }
  return PlayedLevelAnalyst(std::string(*packId), PacksDataManager::GetPackProgress(*packId),
                            PacksDataManager::GetLastAvailableGlobalLevelNumberOfPack(*packId),
                            std::string(TutorialLevelComposer::LevelManagerId), std::nullopt, descriptor,
                            std::move(texts));
}

}  // namespace

LevelData TutorialLevelComposer::ComposeLevelData(std::optional<std::string_view> packId) {
  std::vector<LevelWord> words;
  std::vector<std::string> texts;
  for (const TutorialWord& word : kWords) {
    texts.push_back(engine::Localization::Translate(word.term));
    words.emplace_back(texts.back(), word.cells);
  }
  // Serves the statistics alone: the words are already fixed, so grade 1 and salt 0 draw nothing.
  const LevelDescriptor descriptor(gridDimen, WordSizeLimits(3, 3), 1, 0);
  // The two moves empty different vectors, so the order in which the arguments are evaluated does
  // not matter.
  return LevelData(gridDimen, std::move(words), std::nullopt, Analyst(packId, descriptor, std::move(texts)));
}
