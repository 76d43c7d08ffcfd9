// The avatar pictures: hexagon backgrounds and the symbols drawn on them, as sprite names. A stored profile
// keeps indexes into these lists, so the lists only ever grow between versions.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/JsonFields.h"

struct PlayerIcons {
  static constexpr std::string_view kResourceName = "PlayerIconsData";

  std::vector<std::string> Backgrounds;
  std::vector<std::string> Symbols;

  // The set read from the resource on first use in this run and kept; a missing or malformed resource gives
  // empty lists (logged). Valid until the process resets.
  static const PlayerIcons& Instance();

  static constexpr auto Fields() {
    return std::tuple{engine::Field("Backgrounds", &PlayerIcons::Backgrounds),
                      engine::Field("Symbols", &PlayerIcons::Symbols)};
  }
};
