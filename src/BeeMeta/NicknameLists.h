// The male and female nickname lists that opponents and bots are named from, drawn without repeats.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"

class NicknameLists {
 public:
  static constexpr std::string_view MaleFile = "male_nicknames.txt";
  static constexpr std::string_view FemaleFile = "female_nicknames.txt";

  // The data folder of the current interface language: "ru" for Russian, "en" for every other.
  static std::string Folder();
  // Reads both files, one a frame; a file that cannot be read leaves its list empty (the loader logs it).
  engine::Routine Load();
  // Lines of a text, empty ones dropped.
  static std::vector<std::string> Split(std::string_view text);

  // Draws a list in [0, 100) (below 50 the male one), then an index in it, and removes that name. An empty
  // list gives way to the other; with both empty the name is "player" and the id.
  std::string Take(int id);

  std::vector<std::string> male;
  std::vector<std::string> female;
};
