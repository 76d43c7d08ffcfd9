// The deterministic parts of the small words list: the display order of a new level's words, the automatic
// hints' masks and the targets of the word and letter hints. Seeds come from the words' texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "levels/MaskableWord.h"

// The automatic hints' remote values; percentages as the remote table holds them (0 to 100).
struct AutoHintSettings {
  bool enabled = false;
  float levelStart = 0;
  float levelEnd = 0;
  float levelMinPercent = 0;  // the level at which the MIN percentages apply
  float levelMaxPercent = 0;  // and the MAX ones
  float minWords = 0;
  float maxWords = 0;
  float minFrom = 0;
  float maxFrom = 0;
  float minTo = 0;
  float maxTo = 0;

  // The last-fetched remote values: before the first fetch hints are off and every number is 0.
  static AutoHintSettings FromRemoteConfig();
  // The values the remote table ships with, for benchmarks and tests.
  static AutoHintSettings Shipped();
};

// One list entry as the hint targets see it.
struct SmallWordState {
  std::string text;  // upper case, as shown
  MaskableWord mask;
  bool unraveled = false;
};

class SmallWordsOrder {
 public:
  // The shared text hash of the texts sorted ascending (UTF-16 units) and joined with ",".
  static int32_t Seed(std::vector<std::string> texts);
  // The level's texts shuffled: one draw per word in level order from the seeded generator, a stable sort
  // by draw, then a first word of 3 letters or fewer swaps with the first longer one.
  static std::vector<std::string> DisplayOrder(const std::vector<std::string>& levelTexts);
  // The masks of the automatically hinted words for the list in display order at the shown level number
  // (empty when off or out of the level range), each to apply with add-unmasked.
  static std::vector<MaskableWord> AutoHintMasks(const std::vector<std::string>& displayTexts,
                                                 const AutoHintSettings& settings, float level);
  // Index of the word hint's target: a remaining entry with no letter shown first, else one with a hidden
  // letter; none when every remaining entry is fully shown.
  static std::optional<std::size_t> WholeWordHintTarget(const std::vector<SmallWordState>& entries);
  // Index of the letter hint's target: a remaining entry with a hidden letter, else any remaining one.
  static std::optional<std::size_t> LetterHintTarget(const std::vector<SmallWordState>& entries);
};
