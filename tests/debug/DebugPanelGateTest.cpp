// Tests of the debug panel's gate: the tester list, the decision, applying it, the sound-slider switch and
// the remote-configuration status.
#include "debug/DebugPanelAccessController.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/RCManager.h"
#include "core/RCManagerKeys.h"
#include "debug/DebugPanelOptions.h"
#include "debug/RCDebugInfo.h"
#include "engine/DebugPanel.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"
#include "services/AppMetrica.h"
#include "services/ServiceCallLog.h"
#include "shell/Dialogs/SettingsDialog.h"
#include "shell/Dialogs/SettingsDialogNeighbours.h"

namespace {

using Ids = std::set<std::string>;
using Answer = services::AppMetrica::DeviceIdAnswer;

// Checks when the debug panel's trigger is on and when the panel opens. The stored override and
// tester list go into in-memory settings and the device id is scripted; a newly made
// DebugPanelAccessController then decides from them before any frame runs. For a later change, the
// tests store the new value first and then ask for a new decision, through
// RequestManualOverrideRefresh or a remote-configuration activation. GateRefresh hands the
// settings dialog's request on to the controller, so the slider test covers the whole way from
// press to panel.
class GateRefresh final : public SettingsDialogNeighbours {
 public:
  void RequestManualOverrideRefresh(bool openPanelIfEnabled) override {
    DebugPanelAccessController::RequestManualOverrideRefresh(openPanelIfEnabled);
  }
};

// Each test starts from empty in-memory settings. The id, the list and the override have to be
// stored before MakeGate(), because the new controller reads them straight away.
class DebugPanelGateTest : public ::testing::Test {
 protected:
  DebugPanelGateTest() { engine::Settings::Use(engine::Settings::InMemory()); }
  ~DebugPanelGateTest() override { engine::Settings::Use(nullptr); }

  void ScriptId(Answer answer) {
    // The answer is captured by value, since the script is called after this function has
    // returned.
    services::AppMetrica::ScriptDeviceId([answer] { return answer; });
  }
  void StoreTesters(const std::string& list) {
    engine::Settings::Current().SetString(RCManagerKeys::DEBUG_PANEL_ADVERTISING_IDS, list);
  }
  void StoreOverride(int value) {
    engine::Settings::Current().SetInt(DebugPanelAccessController::ManualOverridePrefsKey, value);
  }
  // The game object owns the returned controller, so the reference ends when that object is
  // destroyed.
  DebugPanelAccessController& MakeGate() {
    return engine::GameObject::Create("Debug Panel Controller").AddComponent<DebugPanelAccessController>();
  }

  engine::Scenario scenario_;
  engine::LogCapture log_;
};

TEST_F(DebugPanelGateTest, TesterListsParseWithCommentsCapitalsAndEverySeparator) {
  // An entry counts up to its first blank and is put in small letters; the rest is a free comment.
  EXPECT_EQ(DebugPanelAccessController::ParseAdvertisingIds("ABCDEF12 Anna's phone"), Ids{"abcdef12"});
  // Comma, semicolon, bar and line breaks separate entries. A tab does not: it starts a comment,
  // so "f6\tcomment" gives f6.
  EXPECT_EQ(DebugPanelAccessController::ParseAdvertisingIds("a1,b2;c3|d4\ne5\r\nf6\tcomment"),
            (Ids{"a1", "b2", "c3", "d4", "e5", "f6"}));
  // Entries that are empty or blank between two separators are dropped, not stored as an empty id.
  EXPECT_EQ(DebugPanelAccessController::ParseAdvertisingIds(",,;| \n  ,x9,"), Ids{"x9"});
  EXPECT_TRUE(DebugPanelAccessController::ParseAdvertisingIds("").empty());
  EXPECT_TRUE(DebugPanelAccessController::ParseAdvertisingIds(" \t ").empty());
  // Leading blanks are removed before the cut at the first blank; otherwise this would give an
  // empty id.
  EXPECT_EQ(DebugPanelAccessController::NormalizeAdvertisingId("  Ab12 note  "), "ab12");
  EXPECT_EQ(DebugPanelAccessController::NormalizeAdvertisingId("   "), "");
}

TEST_F(DebugPanelGateTest, TheDecisionTakesTheOverrideFirstThenTheListedId) {
  struct Case {
    const char* what;
    int override;  // -1: none stored
    // The id comes first and the error text second, so {"", "no service"} is a failed request and
    // {"", ""} an answer without an id.
    Answer id;
    const char* list;
    bool enabled;
  };
  // Override 1 wins even with a failed id request and an empty list. The values 0 and 2 do not
  // force the panel on, and 0 does not force it off either: the list then decides. Ids match
  // without regard to capitals on either side.
  const Case cases[] = {
      {"override 1", 1, {"", "offline"}, "", true},
      {"override 2 is off", 2, {"feed01", ""}, "other", false},
      {"override 0, listed", 0, {"FEED01", ""}, "feed01 Anna", true},
      {"empty list", -1, {"feed01", ""}, "", false},
      {"empty id", -1, {"", ""}, "feed01", false},
      {"failed id request", -1, {"", "no service"}, "feed01", false},
      {"not listed", -1, {"feed02", ""}, "feed01,feed03", false},
      {"listed among others", -1, {"feed02", ""}, "feed01;FEED02|feed03", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the override of the case before, so that -1 really means that none is stored.
    engine::Settings::Current().DeleteAll();
    if (c.override >= 0) {
      StoreOverride(c.override);
    }
    StoreTesters(c.list);
    ScriptId(c.id);
    DebugPanelAccessController& gate = MakeGate();
    EXPECT_EQ(gate.ShouldEnableDebugger(), c.enabled);
    EXPECT_EQ(engine::DebugPanel::IsTriggerEnabled(), c.enabled);
    engine::Destroy(gate.gameObject());
    // The step lets the destroyed controller go before the next case makes its own; a new one
    // gives way to a controller that still exists.
    scenario_.Step();
  }
  // The log covers the whole loop, so these messages come from different cases of the table.
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "Failed to get AppMetrica device id: no service"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "AppMetrica device id is empty."));
  EXPECT_TRUE(log_.Contains("AppMetrica device id: feed02"));
  EXPECT_TRUE(log_.Contains("Debug panel disabled (unknown)"));
}

TEST_F(DebugPanelGateTest, OnlyAChangeIsAppliedAndOnlyAFlipToOnOpensThePanel) {
  // No tester list is stored yet, so a valid id alone leaves the trigger off.
  ScriptId({"feed01", ""});
  DebugPanelAccessController& gate = MakeGate();
  EXPECT_FALSE(engine::DebugPanel::IsTriggerEnabled());
  // A second controller gives way to the first.
  const engine::Handle<engine::GameObject> second(MakeGate().gameObject());
  scenario_.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(DebugPanelAccessController::Instance(), &gate);

  StoreOverride(1);
  // The argument allows the panel to open, and the decision goes from off to on, so both the
  // trigger and the panel are expected.
  DebugPanelAccessController::RequestManualOverrideRefresh(true);
  EXPECT_TRUE(engine::DebugPanel::IsTriggerEnabled());
  EXPECT_TRUE(engine::DebugPanel::IsVisible());

  // Listed as well: turning the override off changes nothing, so the open panel stays.
  StoreTesters("feed01");
  StoreOverride(0);
  DebugPanelAccessController::RequestManualOverrideRefresh(false);
  EXPECT_TRUE(engine::DebugPanel::IsTriggerEnabled());
  EXPECT_TRUE(engine::DebugPanel::IsVisible());

  // Dropped from the list at the next activation: disabling hides the panel.
  StoreTesters("feed09");
  RCManager::OnRemoteConfigActivated().Invoke(lang::DateTime(), true);
  EXPECT_FALSE(engine::DebugPanel::IsTriggerEnabled());
  EXPECT_FALSE(engine::DebugPanel::IsVisible());
}

TEST_F(DebugPanelGateTest, TenSoundSliderPressesFlipAndSaveTheOverrideAndAReshowRestartsTheCount) {
  SettingsDialogNeighbours::Use(std::make_shared<GateRefresh>());
  // With an empty id the list can never enable the panel, so what follows depends on the override
  // alone.
  ScriptId({"", ""});
  MakeGate();
  SettingsDialog::Register();
  SettingsDialog* settings = SettingsDialog::Show();
  ASSERT_NE(settings, nullptr);
  // One press short of the number that flips the override.
  for (int i = 0; i < SettingsDialog::SoundTapsForDebugger - 1; ++i) {
    settings->RegisterSoundSliderTap();
  }
  // Shown again: the nine presses are forgotten.
  settings->ShowInternal();
  // The first press of a new count. Had the nine been kept, this would be the tenth and would flip
  // the override.
  settings->RegisterSoundSliderTap();
  EXPECT_FALSE(DebugPanelAccessController::IsManualOverrideEnabled());
  // These nine and the press above make ten, which turns the override on and opens the panel.
  for (int i = 0; i < SettingsDialog::SoundTapsForDebugger - 1; ++i) {
    settings->RegisterSoundSliderTap();
  }
  EXPECT_TRUE(DebugPanelAccessController::IsManualOverrideEnabled());
  EXPECT_TRUE(engine::DebugPanel::IsVisible());
  // The flip starts the count anew, so it takes another full ten to turn the override off.
  for (int i = 0; i < SettingsDialog::SoundTapsForDebugger; ++i) {
    settings->RegisterSoundSliderTap();
  }
  // The default of -1 tells a stored 0 from a missing key: the override is saved as off, not
  // deleted.
  EXPECT_EQ(engine::Settings::Current().GetInt(DebugPanelAccessController::ManualOverridePrefsKey, -1), 0);
  EXPECT_FALSE(engine::DebugPanel::IsTriggerEnabled());
  EXPECT_FALSE(engine::DebugPanel::IsVisible());
}

TEST_F(DebugPanelGateTest, TheStatusSaysNotFetchedAndNotAvailableUntilTheTimestampsAreStored) {
  engine::DebugPanel::AddOptions(DebugPanelOptions::Instance());
  // Without an RCDebugInfo both parts read "n/a"; adding the component below changes just the
  // session part to "not fetched".
  EXPECT_EQ(engine::DebugPanelDriver::Read("RCStatus"), "RC last fetch: n/a\nRC this session: n/a");
  engine::GameObject::Create("RC Debug Info").AddComponent<RCDebugInfo>();
  EXPECT_EQ(engine::DebugPanelDriver::Read("RCStatus"), "RC last fetch: n/a\nRC this session: not fetched");
  // Both timestamps are stored before the activation is announced, so that a listener reading them
  // then finds the new values.
  engine::Settings::Current().SetString(RCManager::LastFetchTimestampKey, "2026-12-27 09:00:00");
  engine::Settings::Current().SetString(RCManager::LastFetchSessionTimestampKey, "2026-12-27 09:00:01");
  RCManager::OnRemoteConfigActivated().Invoke(lang::DateTime(), true);
  EXPECT_EQ(engine::DebugPanelDriver::Read("RCStatus"),
            "RC last fetch: 2026-12-27 09:00:00\nRC this session: 2026-12-27 09:00:01");
}

}  // namespace
