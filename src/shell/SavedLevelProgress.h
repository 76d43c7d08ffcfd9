// How far a saved level in progress has come, read from its stored text without building the level: the
// calendar shows it for every day of a month at each page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class SavedLevelProgress {
 public:
  // The found level words ("levelWords" texts) and the level's words ("levelData"."words" records), counted
  // as reading the text into a LevelState would count them; empty, with the reason in `error`, when that
  // read would refuse the text (malformed, no object, or beyond the engine's JSON bounds).
  static std::optional<SavedLevelProgress> Read(std::string_view text, std::string& error);

  int FoundWords = 0;
  int LevelWords = 0;

  // Found words over level words; 0 for a level without words.
  float Fraction() const;
};
