// A user data folder for the BI tests of this program, made the user data folder again at every call (other
// tests set their own); each test empties what it uses.
#pragma once

#include <filesystem>

#include "bianalytics/ScratchFolder.h"
#include "engine/Paths.h"

namespace bianalytics::testing {

inline const std::filesystem::path& BiUserDir() {
  static const ScratchFolder folder;
  engine::Paths::SetUserDir(folder.Path());
  return folder.Path();
}

// The folder below the user data folder, emptied.
inline std::filesystem::path EmptiedBiFolder(const std::filesystem::path& relative) {
  const std::filesystem::path folder = BiUserDir() / relative;
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return folder;
}

}  // namespace bianalytics::testing
