// The end-of-level popup's neighbours that live in later subsystems (advertising, the cross-promotion
// banner, the battle pass and the bee race's road), behind one seam so the popup's show and its way out hold
// whatever of them is present.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Seam.h"

class InertEndGameNeighbours;

class EndGameNeighbours : public engine::Seam<EndGameNeighbours, InertEndGameNeighbours> {
 public:
  static constexpr std::string_view kSeamName = "EndGameNeighbours";

  virtual ~EndGameNeighbours() = default;

  // The advertising facade's interstitial at `placement`, under its own pacing.
  virtual void ShowInterstitialAdIfNeeded(std::string_view placement) = 0;
  // Switches the popup's cross-promotion banner; once on, it loads and shows its remote content itself.
  virtual void SetCustomBannerActive(bool active) = 0;

  virtual bool BattlePassPossibility() = 0;
  // The ids of the active passes, in the pass manager's order.
  virtual std::vector<std::string> GetBattlePassesActiveAll() = 0;
  virtual bool IsBattlePassAssetLoaded(std::string_view id) = 0;
  // Draws pass `id` into the popup's widget slot.
  virtual void InitBattlePassWidget(engine::GameObject& widget, std::string_view id) = 0;

  // The bee race's button on `button` (a face with its button) and its road across the bottom of `screen`.
  virtual void BuildBeeRace(engine::GameObject& button, engine::GameObject& screen) = 0;
  // The popup's bee-race road plays the end of the finished race.
  virtual void EndBeeRace() = 0;
  // The tournament's button on `button` (an inactive face with its button), shown while the tournament runs
  // or a result waits.
  virtual void BuildTournamentWidget(engine::GameObject& button) = 0;
};

// Stand-ins that log each call: no interstitial, no banner content, no battle pass.
class InertEndGameNeighbours : public EndGameNeighbours {
 public:
  void ShowInterstitialAdIfNeeded(std::string_view placement) override;
  void SetCustomBannerActive(bool active) override;
  bool BattlePassPossibility() override { return false; }
  std::vector<std::string> GetBattlePassesActiveAll() override { return {}; }
  bool IsBattlePassAssetLoaded(std::string_view) override { return false; }
  void InitBattlePassWidget(engine::GameObject& widget, std::string_view id) override;
  void BuildBeeRace(engine::GameObject& button, engine::GameObject& screen) override;
  void EndBeeRace() override;
  void BuildTournamentWidget(engine::GameObject& button) override;
};
