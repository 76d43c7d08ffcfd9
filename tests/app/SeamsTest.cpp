// Tests of the program's seams: every one is filled by the wiring, and what they carry reaches its owner.
#include "app/Seams.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "TournamentMeta/TournamentButton.h"
#include "app/Startup.h"
#include "core/QV/SDKInitializer.h"
#include "core/RCManagerDependents.h"
#include "debug/DebugWindows/DebugWindow.h"
#include "debug/DebugWindows/SDKDebugMenuPagesManager.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/Seam.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/Widgets.h"
#include "plant/PlantViewNeighbours.h"
#include "services/FirebaseRemoteConfig.h"
#include "services/ServiceCallLog.h"
#include "shell/MainMenuFeatures.h"

namespace {

// A seam that nothing wires, so the walk below shows how an unfilled one is named.
class UnwiredSeam : public engine::Seam<UnwiredSeam> {
 public:
  static constexpr std::string_view kSeamName = "UnwiredSeam";
  virtual ~UnwiredSeam() = default;
};

// Reads the registry at the moment of the call, so calling it before and after the wiring shows
// what the wiring filled.
std::vector<std::string> UnfilledSeams() {
  std::vector<std::string> unfilled;
  for (const engine::SeamEntry& seam : engine::Seams::All()) {
    if (!seam.filled()) {
      unfilled.emplace_back(seam.name);
    }
  }
  return unfilled;
}

// The names of the service's events, which carry the name as their first argument.
std::vector<std::string> EventNames(std::string_view service, std::string_view operation) {
  std::vector<std::string> names;
  for (const services::ServiceCall& call : services::ServiceCallLog::Instance().CallsOf(service, operation)) {
    // Expects the first argument to exist and to be a string; at() and std::get throw otherwise,
    // which gtest reports as a failure of the test.
    names.push_back(std::get<std::string>(call.arguments.at(0).value));
  }
  return names;
}

class SeamsTest : public ::testing::Test {
 protected:
  // Gives each test empty settings held in memory, so no test depends on stored data or on another
  // test. The scenario member is already built when this body runs.
  SeamsTest() { engine::Settings::Use(engine::Settings::InMemory()); }
  ~SeamsTest() override { engine::Settings::Use(nullptr); }
  engine::Scenario scenario_;
  engine::LogCapture quiet_;
};

TEST_F(SeamsTest, TheStartUpWiringFillsEverySeamOfTheProgram) {
  // Called for its effect, not its result: the last check of this test expects the seam to be in
  // the registry from then on.
  static_cast<void>(UnwiredSeam::Current());
  // Shows that the seams really are empty beforehand, so the single name left after
  // RegisterStartup is due to the wiring and not to an earlier test.
  EXPECT_GT(UnfilledSeams().size(), 10u);
  app::RegisterStartup();
  EXPECT_EQ(UnfilledSeams(), std::vector<std::string>{"UnwiredSeam"});
}

TEST_F(SeamsTest, RemoteConfigurationReportsReachTheAnalyticsSink) {
  app::RegisterStartup();
  scenario_.Boot(app::kFirstScene);
  scenario_.Step(3);
  services::FirebaseRemoteConfig::SetDefaultsAsync(
      {{"analytic_events_black_list", R"({"Items":["blocked"]})"}});
  RCManagerDependents& calls = RCManagerDependents::Current();
  // The filters have to be updated after the black list is set and before the first event is sent,
  // or "blocked" would be judged without the list.
  calls.UpdateFilters();
  calls.SendEvent("blocked", "n", 1);
  calls.SendEvent("remote_config_load_time", "duration_ms", 250);
  calls.LogAbSegmentEvent("seg_b");

  // Two events were sent and one arrives, since "blocked" is on the list. The segment "seg_b" goes
  // to the other service, with "ab_seg_" put before its name.
  EXPECT_EQ(EventNames("appmetrica", "ReportEvent"), std::vector<std::string>{"remote_config_load_time"});
  EXPECT_EQ(EventNames("appsflyer", "sendEvent"), std::vector<std::string>{"ab_seg_seg_b"});
}

TEST_F(SeamsTest, ServicePagesGoIntoTheDebugWindowOnceItIsBuilt) {
  engine::LogCapture log;
  app::RegisterStartup();
  ASSERT_TRUE(engine::Templates::Register("AdsDebugPage", [](engine::GameObject&) {}));
  // Without a window this first call ends in a warning. The page count of 1 further down shows
  // that it was not kept for later, so the page must be registered again after Build.
  QV::SDKInitializer::AutoMenuRegister("AdsDebugPage", "Ads");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the debug window is not built"));

  DebugWindows::DebugWindow::Build();
  QV::SDKInitializer::AutoMenuRegister("AdsDebugPage", "Ads");
  DebugWindows::SDKDebugMenuPagesManager* pages = DebugWindows::SDKDebugMenuPagesManager::Instance();
  ASSERT_NE(pages, nullptr);
  ASSERT_EQ(pages->PageCount(), 1);
  // The page itself goes under sdkMenuParent, and a button with its title goes under
  // windowSwitcher.
  EXPECT_EQ(pages->sdkMenuParent->Children().front()->Name(), "AdsDebugPage");
  EXPECT_EQ(pages->windowSwitcher->Children().front()->GetComponentInChildren<engine::Text>(true)->GetText(),
            "Ads");
}

TEST_F(SeamsTest, ThePlantScreenFliesStarsToTheMenusTournamentButtonWhileItShows) {
  app::RegisterStartup();
  engine::GameObject& row =
      engine::Widgets::CreateElement(engine::Widgets::CreateCanvas("Menu").gameObject(), "Row").gameObject();
  engine::GameObject& bee = engine::Widgets::CreateElement(row, "Bee race").gameObject();
  engine::GameObject& trophy = engine::Widgets::CreateElement(row, "Tournament").gameObject();
  engine::RectTransform::Of(trophy).Place({0.5F, 0.5F}, {200, 300}, {170, 170});
  MainMenuFeatures::Current().BuildEventButtons(bee, trophy);
  // Searches inactive objects too, because the button starts out hidden and would otherwise not be
  // found.
  TournamentButton* button = trophy.GetComponentInChildren<TournamentButton>(true);
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(plant::PlantViewNeighbours::Current().TournamentButtonCenter()) << "hidden: no tournament";

  // Switching the button on by hand stands for a running tournament: the same query that gave no
  // value while it was hidden must now give its position.
  button->gameObject().SetActive(true);
  const std::optional<engine::Vector2> center =
      plant::PlantViewNeighbours::Current().TournamentButtonCenter();
  ASSERT_TRUE(center);
  EXPECT_EQ(*center, engine::RectTransform::Of(button->gameObject()).Position());
}

}  // namespace
