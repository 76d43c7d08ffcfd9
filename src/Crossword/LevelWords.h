// One line of a circle level file: the circle's letters, the level words and the line's extra words.
#pragma once

#include <string>
#include <vector>

struct LevelWords {
  std::vector<std::string> Main;
  // Nothing reads them.
  std::vector<std::string> Additional;
  std::string GameLetters;

  bool operator==(const LevelWords&) const = default;
};
