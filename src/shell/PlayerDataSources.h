// What the player data reads of the avatar icon set and the build: tests replace the entries; by default they
// answer from the icon set and the project's version.
#pragma once

#include <functional>
#include <string>

struct PlayerDataSources {
  // How many avatar symbols and backgrounds the avatar icon set holds (at least 1 each).
  std::function<int()> AvatarSymbolsCount;
  std::function<int()> AvatarBackgroundsCount;
  // The running application's version, a dotted number; by default the project's version.
  std::function<std::string()> ApplicationVersion;

  PlayerDataSources();
  // The entries of this run; a new run starts with the defaults. Valid until the process resets.
  static PlayerDataSources& Current();
};
