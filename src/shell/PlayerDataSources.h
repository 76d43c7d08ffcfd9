// What the player data reads of the avatar icon set and the build. By default it answers from the icon set
// and the project's version; tests install other answers.
#pragma once

#include <string>
#include <string_view>

#include "engine/Seam.h"

class PlayerDataSources : public engine::Seam<PlayerDataSources> {
 public:
  static constexpr std::string_view kSeamName = "PlayerDataSources";

  virtual ~PlayerDataSources() = default;

  // How many avatar symbols and backgrounds the avatar icon set holds (at least 1 each).
  virtual int AvatarSymbolsCount();
  virtual int AvatarBackgroundsCount();
  // The running application's version, a dotted number; by default the project's version.
  virtual std::string ApplicationVersion();
};
