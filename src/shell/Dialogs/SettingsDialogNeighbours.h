// What the settings popup reaches that is built above the shell (the debug panel's gate), behind a seam the
// program's wiring fills; until then it does nothing.
#pragma once

#include <string_view>

#include "engine/Seam.h"

class SettingsDialogNeighbours : public engine::Seam<SettingsDialogNeighbours> {
 public:
  static constexpr std::string_view kSeamName = "SettingsDialogNeighbours";

  virtual ~SettingsDialogNeighbours() = default;

  // The debug panel's gate re-reads the stored manual override, opening the panel when asked and enabled.
  virtual void RequestManualOverrideRefresh(bool /*openPanelIfEnabled*/) {}
};
