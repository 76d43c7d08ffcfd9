// The one user data folder of this test program: the BI client keeps its folders' paths once built, so every
// test of the program shares the folder; each test empties what it uses.
#pragma once

#include <filesystem>

#include "bianalytics/ScratchFolder.h"
#include "engine/Paths.h"

namespace bianalytics::testing {

inline const std::filesystem::path& BiUserDir() {
  static const ScratchFolder folder;
  static const bool set = (engine::Paths::SetUserDir(folder.Path()), true);
  (void)set;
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
