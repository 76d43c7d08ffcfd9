// What the settings popup reaches that is not in the game yet (the debug panel's gate), behind a seam the
// program's wiring fills; until then a stand-in logs each call.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Seam.h"

class InertSettingsDialogNeighbours;

class SettingsDialogNeighbours
    : public engine::Seam<SettingsDialogNeighbours, InertSettingsDialogNeighbours> {
 public:
  static constexpr std::string_view kSeamName = "SettingsDialogNeighbours";

  virtual ~SettingsDialogNeighbours() = default;

  // The debug panel's gate re-reads the stored manual override, opening the panel when asked and enabled.
  virtual void RequestManualOverrideRefresh(bool openPanelIfEnabled) = 0;
};

class InertSettingsDialogNeighbours : public SettingsDialogNeighbours {
 public:
  void RequestManualOverrideRefresh(bool openPanelIfEnabled) override;
};
