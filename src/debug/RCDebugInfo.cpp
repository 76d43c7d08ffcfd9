// The remote-configuration status lines of the debug panel.
#include "debug/RCDebugInfo.h"

#include <string>

#include "core/RCManager.h"
#include "debug/DebugPanelOptions.h"

// Writes the two remote-configuration lines into the debug panel on awake, on enabling and at each
// activation while enabled. The refresh in OnEnable catches up with an activation that came while
// the component was disabled and unsubscribed. An empty timestamp is shown as a placeholder word.
void RCDebugInfo::Awake() {
  UpdateDisplayedText();
}

void RCDebugInfo::OnEnable() {
  UpdateDisplayedText();
  activation_ = RCManager::OnRemoteConfigActivated().Subscribe(
      [this](const lang::DateTime&, bool) { UpdateDisplayedText(); });
}

void RCDebugInfo::OnDisable() {
  activation_.Unsubscribe();
}

void RCDebugInfo::UpdateDisplayedText() {
  const std::string session = RCManager::GetLastFetchSessionTimestampString();
  const std::string last = RCManager::GetLastFetchTimestampString();
  DebugPanelOptions::Instance().UpdateRCInfoText(
      "RC last fetch: " + (last.empty() ? std::string("n/a") : last),
      "RC this session: " + (session.empty() ? std::string("not fetched") : session));
}
