// What the player data reads of parts that are not in the game yet: the avatar icon set and the build's
// version. The owners (or the program's wiring) fill the entries; until then the defaults below answer.
#pragma once

#include <functional>
#include <string>

struct PlayerDataSources {
  // How many avatar symbols and backgrounds the avatar icon set holds; by default 1 each.
  std::function<int()> AvatarSymbolsCount;
  std::function<int()> AvatarBackgroundsCount;
  // The running application's version, a dotted number; by default the project's version.
  std::function<std::string()> ApplicationVersion;

  PlayerDataSources();
  // The entries of this run; a new run starts with the defaults. Valid until the process resets.
  static PlayerDataSources& Current();
};
