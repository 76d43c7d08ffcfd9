// The player's profile: a name and a hexagon avatar (a symbol on a background).
#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "engine/JsonFields.h"

struct PlayerInfo {
  std::string Name;
  // Indexes into the avatar icon set's backgrounds and symbols.
  int Background = 0;
  int Symbol = 0;

  PlayerInfo() = default;
  PlayerInfo(std::string name, int symbol, int background)
      : Name(std::move(name)), Background(background), Symbol(symbol) {}

  bool operator==(const PlayerInfo&) const = default;

  static constexpr auto Fields() {
    return std::tuple{engine::Field("Name", &PlayerInfo::Name),
                      engine::Field("Background", &PlayerInfo::Background),
                      engine::Field("Symbol", &PlayerInfo::Symbol)};
  }
};
