// The debug panel's gate.
#include "debug/DebugPanelAccessController.h"

#include "core/Console.h"
#include "core/RCManager.h"
#include "core/RCManagerKeys.h"
#include "engine/DebugPanel.h"
#include "engine/GameObject.h"
#include "engine/Process.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "lang/TextCase.h"
#include "services/AppMetrica.h"

namespace {

// Decides whether the debug panel can be opened on this device and switches its trigger to match.
// Awake makes the first controller the live one, listens for remote config activations and asks
// for the device id; each of these, like a manual refresh, leads to UpdateState, which recomputes
// the answer and applies it when it changed. The tester list and the device's own id go through
// the same normalisation before they are compared.
struct GateStatics {
  DebugPanelAccessController* instance = nullptr;
};

GateStatics& Statics() {
  return engine::Process::Current().State<GateStatics>();
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhite = " \t\n\r\v\f";
  const std::size_t first = text.find_first_not_of(kWhite);
  // Blank text has no last position either, so the subtraction below would work on npos.
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(kWhite) - first + 1);
}

}  // namespace

DebugPanelAccessController* DebugPanelAccessController::Instance() {
  return Statics().instance;
}

void DebugPanelAccessController::Awake() {
  GateStatics& statics = Statics();
  // A second controller destroys its own object before subscribing, and OnDestroy then leaves the
  // live instance registered.
  if (statics.instance != nullptr && statics.instance != this) {
    duplicate_ = true;
    engine::Destroy(gameObject());
    return;
  }
  statics.instance = this;
  engine::DontDestroyOnLoad(gameObject());
  activation_ = RCManager::OnRemoteConfigActivated().Subscribe(
      [this](const lang::DateTime&, bool) { UpdateState(false); });
  RequestAdvertisingId();
  UpdateState(false);
}

void DebugPanelAccessController::OnDestroy() {
  if (!duplicate_ && Statics().instance == this) {
    Statics().instance = nullptr;
  }
  activation_.Unsubscribe();
}

void DebugPanelAccessController::RequestAdvertisingId() {
  std::string id;
  // The answer must come during this call: the callback writes to a local of this method, which is
  // read right after.
  services::AppMetrica::RequestAppMetricaDeviceID([&id](const services::AppMetrica::DeviceIdAnswer& answer) {
    if (!answer.error.empty()) {
      Debugging::Console::LogWarning("Failed to get AppMetrica device id: " + answer.error);
      return;
    }
    id = answer.id;
  });
  // Also reached with an empty id after a failure, so that the id counts as settled and the manual
  // override stays the one way in.
  OnAdvertisingIdReady(id);
}

void DebugPanelAccessController::OnAdvertisingIdReady(const std::string& id) {
  if (id.empty()) {
    Debugging::Console::LogWarning("AppMetrica device id is empty.");
  } else {
    Debugging::Console::Log("AppMetrica device id: " + id);
  }
  _advertisingIdReady = true;
  _advertisingId = id;
  UpdateState(false);
}

void DebugPanelAccessController::UpdateState(bool openPanelIfEnabled) {
  const bool enable = ShouldEnableDebugger();
  if (!_stateInitialized || enable != _lastState) {
    _stateInitialized = true;
    _lastState = enable;
    ApplyState(enable);
  }
  if (enable && openPanelIfEnabled) {
    engine::DebugPanel::Show();
  }
}

bool DebugPanelAccessController::ShouldEnableDebugger() const {
  // Checked first, so the override works before the device id is ready and with no tester list.
  if (IsManualOverrideEnabled()) {
    return true;
  }
  if (!_advertisingIdReady) {
    return false;
  }
  const std::set<std::string> testers =
      ParseAdvertisingIds(RCManager::GetCachedStringIfFetched(RCManagerKeys::DEBUG_PANEL_ADVERTISING_IDS));
  if (testers.empty()) {
    return false;
  }
  const std::string own = NormalizeAdvertisingId(_advertisingId);
  return !own.empty() && testers.contains(own);
}

void DebugPanelAccessController::ApplyState(bool enable) {
  engine::DebugPanel::SetTriggerEnabled(enable);
  if (!enable && engine::DebugPanel::IsVisible()) {
    engine::DebugPanel::Hide();
  }
  Debugging::Console::Log(std::string(enable ? "Debug panel enabled" : "Debug panel disabled") + " (" +
                          GetLogAdvertisingId() + ")");
}

void DebugPanelAccessController::RequestManualOverrideRefresh(bool openPanelIfEnabled) {
  if (DebugPanelAccessController* live = Instance()) {
    live->UpdateState(openPanelIfEnabled);
  }
}

bool DebugPanelAccessController::IsManualOverrideEnabled() {
  return engine::Settings::Current().GetInt(ManualOverridePrefsKey, 0) == 1;
}

std::set<std::string> DebugPanelAccessController::ParseAdvertisingIds(std::string_view raw) {
  std::set<std::string> ids;
  while (!raw.empty()) {
    const std::size_t cut = raw.find_first_of(EntrySeparators);
    const std::string_view piece = raw.substr(0, cut);
    // "AB-1 test phone;;cd" yields ab-1 and cd: the words after the blank are a note, and the
    // empty piece between the semicolons is dropped.
    if (std::string id = NormalizeAdvertisingId(piece); !id.empty()) {
      ids.insert(std::move(id));
    }
    raw = cut == std::string_view::npos ? std::string_view() : raw.substr(cut + 1);
  }
  return ids;
}

std::string DebugPanelAccessController::NormalizeAdvertisingId(std::string_view value) {
  std::string_view id = Trim(value);
  // The outer blanks must be gone by now, or a leading one would be taken as the start of the note
  // and leave an empty id.
  id = Trim(id.substr(0, id.find_first_of(CommentSeparators)));
  return id.empty() ? std::string() : lang::TextCase::ToLower(id);
}

std::string DebugPanelAccessController::GetLogAdvertisingId() const {
  return _advertisingId.empty() ? std::string("unknown") : _advertisingId;
}
