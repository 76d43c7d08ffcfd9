// Reads a whole file for assertions; empty for a missing one.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace bianalytics::testing {

inline std::string FileContents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace bianalytics::testing
