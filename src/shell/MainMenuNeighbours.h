// What the main menu and its pack list reach that lives above the shell (the game screen, ads),
// behind one seam the program's wiring fills, so the menu runs and its call order holds whatever of them is
// present.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Seam.h"

class InertMainMenuNeighbours;

class MainMenuNeighbours : public engine::Seam<MainMenuNeighbours, InertMainMenuNeighbours> {
 public:
  static constexpr std::string_view kSeamName = "MainMenuNeighbours";

  virtual ~MainMenuNeighbours() = default;

  // Opens the game screen on a regular level of `packId`, cells cleared first.
  virtual void ShowRegularGame(std::string_view packId) = 0;
  virtual void HideBanner() = 0;
};

// Stand-ins that log each call and do nothing else.
class InertMainMenuNeighbours : public MainMenuNeighbours {
 public:
  void ShowRegularGame(std::string_view packId) override;
  void HideBanner() override;
};
