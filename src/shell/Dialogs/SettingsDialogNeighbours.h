// What the settings popup reaches that is not in the game yet (the debug panel's gate), behind a seam the
// program's wiring fills; until then a stand-in logs each call.
#pragma once

#include <memory>

class SettingsDialogNeighbours {
 public:
  virtual ~SettingsDialogNeighbours() = default;

  // The debug panel's gate re-reads the stored manual override, opening the panel when asked and enabled.
  virtual void RequestManualOverrideRefresh(bool openPanelIfEnabled) = 0;

  // The neighbours in use; the logging stand-in until set.
  static SettingsDialogNeighbours& Current();
  // Installs `neighbours` (nullptr restores the stand-in).
  static void Use(std::shared_ptr<SettingsDialogNeighbours> neighbours);
};

class InertSettingsDialogNeighbours : public SettingsDialogNeighbours {
 public:
  void RequestManualOverrideRefresh(bool openPanelIfEnabled) override;
};
