// The debug panel's gate: open to a device whose manual override is on or whose device id is on the remote
// tester list.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Subscription.h"
#include "shell/Dialogs/SettingsDialog.h"

class DebugPanelAccessController : public engine::Component {
 public:
  static constexpr std::string_view ManualOverridePrefsKey = SettingsDialog::DebugPanelManualOverrideKey;
  static constexpr std::string_view EntrySeparators = "\n\r,;|";
  static constexpr std::string_view CommentSeparators = " \t";

  // The live controller; nullptr when none.
  static DebugPanelAccessController* Instance();
  static void RequestManualOverrideRefresh(bool openPanelIfEnabled);
  static bool IsManualOverrideEnabled();
  // The normalised ids of a tester list; ids compare without regard to case, so they are kept lower-cased.
  static std::set<std::string> ParseAdvertisingIds(std::string_view raw);
  static std::string NormalizeAdvertisingId(std::string_view value);

  bool ShouldEnableDebugger() const;
  // Applies the computed state when it changed or none was applied yet; opens the panel when asked and on.
  void UpdateState(bool openPanelIfEnabled);
  std::string GetLogAdvertisingId() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void RequestAdvertisingId();
  void OnAdvertisingIdReady(const std::string& id);
  void ApplyState(bool enable);

  bool _stateInitialized = false;
  bool _lastState = false;
  std::string _advertisingId;
  bool _advertisingIdReady = false;
  bool duplicate_ = false;
  engine::Subscription activation_;
};
