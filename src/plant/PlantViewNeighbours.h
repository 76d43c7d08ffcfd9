// What the plant screen reads and builds of the timed events, which live above the plant collection (the bee
// race, the star tournament, the battle passes), behind one seam the program's wiring fills.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Seam.h"
#include "engine/Vector2.h"

namespace plant {

class InertPlantViewNeighbours;

class PlantViewNeighbours : public engine::Seam<PlantViewNeighbours, InertPlantViewNeighbours> {
 public:
  static constexpr std::string_view kSeamName = "PlantViewNeighbours";

  virtual ~PlantViewNeighbours() = default;

  virtual bool CheckRacePossibility() = 0;
  virtual bool CheckTournamentPossibility() = 0;
  // The player has joined the running tournament.
  virtual bool TournamentMetaStarted() = 0;
  // The world centre of the tournament button, where a Star reward flies; none while it is not on screen.
  virtual std::optional<engine::Vector2> TournamentButtonCenter() = 0;

  virtual bool IsBattlePassAssetsLoadedAll() = 0;
  virtual std::vector<std::string> GetBattlePassesActiveAll() = 0;
  // Calls `onLoaded` once with the outcome of the battle passes' asset loading.
  virtual void OnBattlePassAssetsLoadedOnce(std::function<void(bool)> onLoaded) = 0;
  // One battle-pass widget for the pass under `parent`; the caller destroys it.
  virtual engine::GameObject& CreateBattlePassWidget(engine::GameObject& parent,
                                                     const std::string& battlePassId) = 0;
};

// Stand-ins: no race, no tournament, no passes; the widget is an empty object with a log line.
class InertPlantViewNeighbours : public PlantViewNeighbours {
 public:
  bool CheckRacePossibility() override { return false; }
  bool CheckTournamentPossibility() override { return false; }
  bool TournamentMetaStarted() override { return false; }
  std::optional<engine::Vector2> TournamentButtonCenter() override { return std::nullopt; }
  bool IsBattlePassAssetsLoadedAll() override { return false; }
  std::vector<std::string> GetBattlePassesActiveAll() override { return {}; }
  void OnBattlePassAssetsLoadedOnce(std::function<void(bool)> onLoaded) override;
  engine::GameObject& CreateBattlePassWidget(engine::GameObject& parent,
                                             const std::string& battlePassId) override;
};

}  // namespace plant
