// Tests of LoadingSequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Ads/CustomAdsManager.h"
#include "Analytics/PlantAnalyticsReader.h"
#include "FileParser/WordsDataManager.h"
#include "app/Seams.h"
#include "app/Startup.h"
#include "core/HostManager.h"
#include "core/LoadingScene.h"
#include "core/PerformanceManager.h"
#include "core/QV/DataManager.h"
#include "core/RCManager.h"
#include "core/StartupDependents.h"
#include "core/Syncer.h"
#include "engine/Application.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/HttpRouteTable.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "plant/PlantsConfigManager.h"
#include "plant/PlantsDataManager.h"
#include "services/FirebaseApp.h"
#include "services/FirebaseRemoteConfig.h"
#include "services/ServiceCallLog.h"
#include "shell/pack/PacksDataManager.h"

namespace {

using services::FirebaseRemoteConfig;

// The progress values in the order the loading controller reported them.
std::vector<int> ReportedProgress(const engine::LogCapture& capture) {
  std::vector<int> progress;
  for (const engine::LogLine& line : capture.Lines()) {
    const std::string prefix = "Loading progress ";
    // Searching backwards from position 0 can match only at the start, so this is a "starts with"
    // test. "Loading progress 27" yields 27, while a line that merely mentions the phrase later is
    // passed over.
    if (line.text.rfind(prefix, 0) == 0) {
      progress.push_back(std::stoi(line.text.substr(prefix.size())));
    }
  }
  return progress;
}

// Counts lines, not occurrences: a line holding the fragment twice adds one.
int CountLines(const engine::LogCapture& capture, const std::string& fragment) {
  int count = 0;
  for (const engine::LogLine& line : capture.Lines()) {
    count += line.text.find(fragment) != std::string::npos ? 1 : 0;
  }
  return count;
}

// Compared with a list of one name, the result tells a finished scene swap from one in which both
// scenes are still loaded.
std::vector<std::string> LoadedSceneNames() {
  std::vector<std::string> names;
  for (engine::Scene* scene : engine::SceneManager::LoadedScenes()) {
    names.push_back(scene->Name());
  }
  return names;
}

std::size_t UserPropertyCalls(std::string_view name) {
  std::size_t count = 0;
  for (const services::ServiceCall& call :
       services::ServiceCallLog::Instance().CallsOf("firebase_analytics", "SetUserProperty")) {
    const services::CallValue* value = call.Argument("name");
    // The conditional binds last, so a call without a "name" argument adds 0 and its null value is
    // never read.
    count += value != nullptr && std::get<std::string>(*value) == name ? 1 : 0;
  }
  return count;
}

// Silent sign-ins asked of the store's game service.
std::size_t SilentSignIns() {
  return services::ServiceCallLog::Instance().CallsOf("play_games", "SignInSilently").size();
}

// One run of the program's start-up against a scripted remote configuration and a route table; the device
// benchmark reads a clock that moves 1 ms per read, so it needs no real second.
// The tags of the event systems that exist, sorted.
std::vector<std::string> EventSystemTags() {
  std::vector<std::string> tags;
  for (engine::EventSystem* system : engine::FindObjectsOfType<engine::EventSystem>()) {
    tags.push_back(system->gameObject().Tag());
  }
  std::sort(tags.begin(), tags.end());
  return tags;
}

// Installs the store, the transport and the benchmark clock but does not boot, so a test can first
// script the remote configuration or replace start-up steps. The order is then fixed: script,
// RegisterStartup, StartupDependents::Use where steps are replaced, and Boot last.
class LoadingSequenceTest : public ::testing::Test {
 protected:
  LoadingSequenceTest() {
    engine::Settings::Use(store_);
    engine::Http::UseTransport(routes_);
    std::int64_t ticks = 0;
    // The counter lives in the lambda's own copy, so each fixture's clock starts from zero again.
    PerformanceManager::SetUtcTicksSource([ticks]() mutable { return ticks += 10000; });
  }
  ~LoadingSequenceTest() override { engine::Settings::Use(nullptr); }

  // Without an argument the fetch succeeds but brings no values, so loading runs on defaults.
  // Tests that replace steps spell these calls out themselves, because the replacement has to go
  // in between RegisterStartup and the scenario's Boot.
  void Boot(std::map<std::string, std::string> remote = {}) {
    FirebaseRemoteConfig::Script({{FirebaseRemoteConfig::FetchOutcome::Success, std::move(remote)}});
    app::RegisterStartup();
    scenario_.Boot(app::kFirstScene);
  }
  // The limit counts frames. Tests that pass 60 also check that nothing in the sequence waited for
  // long; the default of 600 leaves room for the waits that some tests provoke.
  bool RunUntilMainScene(int maxFrames = 600) {
    return scenario_.RunUntil([] { return LoadedSceneNames() == std::vector<std::string>{"MainScene"}; },
                              maxFrames);
  }

  std::shared_ptr<engine::Settings> store_ = engine::Settings::InMemory();
  engine::Scenario scenario_;
  std::shared_ptr<engine::HttpRouteTable> routes_ = std::make_shared<engine::HttpRouteTable>();
};

TEST(RemoveUnnecessaryEventSystemTest, BesideAnotherOnlyTheTaggedEventSystemStays) {
  struct Case {
    std::vector<std::string> tags;
    std::vector<std::string> left;
  };
  const std::string kept = LoadingScene::EventSystemTag;
  // With a single event system nothing is removed. With more, each one lacking the tag goes, even
  // if none remains, and each one having it stays, so two tagged ones are not cut down to one.
  const std::vector<Case> cases{
      {{""}, {""}},  // a single one stays whatever its tag
      {{kept}, {kept}},
      {{"", kept}, {kept}},  // a scene's own beside the persistent one
      {{kept, "", "Untagged"}, {kept}},
      {{"", "Untagged"}, {}},  // two without the tag both go
      {{kept, kept}, {kept, kept}},
  };
  for (const Case& c : cases) {
    // A new scenario for each case, so event systems left from the case before are not counted.
    engine::Scenario run;
    for (const std::string& tag : c.tags) {
      engine::GameObject& object = engine::GameObject::Create("EventSystem");
      object.SetTag(tag);
      object.AddComponent<engine::EventSystem>();
    }
    LoadingScene::RemoveUnnecessaryEventSystem();
    run.Step();
    EXPECT_EQ(EventSystemTags(), c.left) << c.tags.size() << " event systems";
  }
}

// The store starts empty, so the unlocked plant and the current bag are what a new player gets.
// The analytics reader must report the same plant as the data manager, which shows that it reads
// the loaded state.
TEST_F(LoadingSequenceTest, TheColdStartLoadsThePlantTablesAndStateWhichThePlantEventsRead) {
  engine::LogCapture capture;
  Boot();
  ASSERT_TRUE(RunUntilMainScene(60));
  const plant::PlantsConfigManager* config = plant::PlantsConfigManager::Instance();
  ASSERT_NE(config, nullptr) << "made before its first data step";
  EXPECT_TRUE(config->IsInitialized());
  EXPECT_FALSE(capture.Contains("The plant tables did not load"));
  plant::PlantsDataManager& data = plant::PlantsDataManager::Instance();
  ASSERT_TRUE(data.IsInitialized());
  EXPECT_TRUE(data.GetPlant("plant_7").IsUnlocked);
  EXPECT_EQ(data.GetCurrentPlantBagId(), "tutorial_bag");
  EXPECT_EQ(PlantAnalyticsReader::Current().SelectedPlant().Id, "plant_7");
  EXPECT_EQ(PlantAnalyticsReader::Current().UnlockedPlantsCount(), 1);
  EXPECT_EQ(PlantAnalyticsReader::Current().Bag("garden_bag").Price, 300);
}

TEST_F(LoadingSequenceTest, TheColdStartReportsEachProgressAndSwapsTheLoadingSceneForTheMainScene) {
  engine::LogCapture capture;
  Boot();
  ASSERT_TRUE(RunUntilMainScene(60));

  // The whole list is compared, so a value that is skipped, repeated or out of order fails.
  EXPECT_EQ(ReportedProgress(capture), (std::vector<int>{8, 27, 52, 71, 88, 100}));
  EXPECT_TRUE(LoadingScene::Initialized());
  EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
  EXPECT_EQ(engine::Application::VSyncCount(), 0);
  // The host object survives the swap and carries the running server clock.
  engine::GameObject* host = engine::GameObject::Find("Host");
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->GetScene(), &engine::SceneManager::PersistentScene());
  EXPECT_TRUE(HostManager::Initialized());
  ASSERT_NE(Syncer::Instance(), nullptr);
  EXPECT_TRUE(capture.Contains("KeepConnectionStatusActual: True"));
  EXPECT_EQ(engine::EventSystem::Current(), host->GetComponentInChildren<engine::EventSystem>())
      << "the persistent event system is the one left";
  EXPECT_EQ(EventSystemTags(), std::vector<std::string>{LoadingScene::EventSystemTag});
  // The data steps ran once: language property, benchmark and its stored result.
  EXPECT_EQ(UserPropertyCalls("game_lang"), 1u);
  EXPECT_EQ(UserPropertyCalls("performance_index"), 1u);
  EXPECT_TRUE(PerformanceManager::IsPerformanceCalculated());
  EXPECT_EQ(SilentSignIns(), 1) << "the store sign-in is tried once, silently";
  // The slow-loading reports begin at 10 s, so none may appear in a start this short.
  EXPECT_FALSE(capture.Contains("loading_time"));
  EXPECT_TRUE(WordsDataManager::Instance().ContainsWordsForAmount(5));
  EXPECT_FALSE(PacksDataManager::Instance().Packs().empty());
}

// The limit is bracketed: at 4.9 s the first progress value still stands alone, and at 5.2 s the
// second has come. The rest of the sequence then runs to the same six values as a normal start.
TEST_F(LoadingSequenceTest, AFailedDependencyCheckCostsTheFullFiveSecondsAndLoadingStillEnds) {
  services::FirebaseApp::ScriptDependencyCheck({.status = services::DependencyStatus::UnavailableOther});
  engine::LogCapture capture;
  Boot();
  scenario_.RunFor(4.9);
  EXPECT_EQ(ReportedProgress(capture), std::vector<int>{8});
  scenario_.RunFor(0.3);
  // Stops the test before the index below could reach past the end of the list.
  ASSERT_GE(ReportedProgress(capture).size(), 2u);
  EXPECT_EQ(ReportedProgress(capture)[1], 27);
  EXPECT_TRUE(RunUntilMainScene());
  EXPECT_EQ(ReportedProgress(capture), (std::vector<int>{8, 27, 52, 71, 88, 100}));
}

TEST_F(LoadingSequenceTest, RemoteConfigurationIsAwaitedUntilTheSplashDelayPlusThreeSeconds) {
  engine::LogCapture capture;
  // This fetch has still not come back when the test ends, as the last check on IsFetched shows,
  // so what ends the wait is the time limit.
  FirebaseRemoteConfig::Script({{FirebaseRemoteConfig::FetchOutcome::Success, {}, 100000}});
  app::RegisterStartup();
  scenario_.Boot(app::kFirstScene);
  // 5.8 s is just short of the 6 s limit, with 71 the last value reported. The next 0.4 s pass it,
  // and 88 and 100 follow together, so loading finishes without remote values.
  scenario_.RunFor(5.8);  // splash delay 3 s + 3 s from the start
  EXPECT_EQ(ReportedProgress(capture), (std::vector<int>{8, 27, 52, 71}));
  scenario_.RunFor(0.4);
  EXPECT_EQ(ReportedProgress(capture), (std::vector<int>{8, 27, 52, 71, 88, 100}));
  EXPECT_FALSE(RCManager::IsFetched());
}

TEST_F(LoadingSequenceTest, ConsentIsAskedWithoutTimeLimitAndTheAnswerIsStoredAndSent) {
  std::optional<StartupDependents::ConsentAction> question;
  engine::LogCapture capture;
  FirebaseRemoteConfig::Script(
      {{FirebaseRemoteConfig::FetchOutcome::Success, {{"request_gdpr_compliance", "true"}}}});
  app::RegisterStartup();
  struct HeldQuestion : app::StartupSteps {
    explicit HeldQuestion(std::optional<ConsentAction>& question) : question(question) {}
    // Keeps the callback in the test's own variable instead of calling it, so the question stays
    // open until the test answers. The step object holds a reference, so it must not be asked
    // again once the test body has ended.
    void RequestGDPRConsent(ConsentAction answer) override { question = std::move(answer); }
    std::optional<ConsentAction>& question;
  };
  StartupDependents::Use(std::make_shared<HeldQuestion>(question));
  scenario_.Boot(app::kFirstScene);
  // Two minutes without an answer, far beyond the other waits of the sequence, and progress must
  // still stand at 88 with the loading scene loaded.
  scenario_.RunFor(120);
  ASSERT_TRUE(question.has_value());
  EXPECT_EQ(ReportedProgress(capture).back(), 88);
  EXPECT_EQ(LoadedSceneNames(), std::vector<std::string>{"LoadingScene"});

  (*question)(false);
  ASSERT_TRUE(RunUntilMainScene(10));
  // The stored value is an optional, and an empty one does not equal false, so this proves that
  // the refusal was stored and not merely that consent is absent.
  EXPECT_EQ(QV::DataManager::HasGDPRConsent(), false);
  const auto events = services::ServiceCallLog::Instance().CallsOf("firebase_analytics", "LogEvent");
  bool sent = false;
  for (const services::ServiceCall& call : events) {
    sent = sent || std::get<std::string>(*call.Argument("event")) == "data_user_consent";
  }
  EXPECT_TRUE(sent);
  // Slow loading was reported at 10, 20 and 30 s while the question stood.
  EXPECT_EQ(CountLines(capture, "[Analytics] loading_time event sent"), 3);
}

// Two passes in one run. With an answer stored, the question is not asked; with the key deleted,
// it is asked once, and closing it stores nothing yet still lets loading end.
TEST_F(LoadingSequenceTest, AStoredAnswerOrAClosedQuestionLetsLoadingGoOn) {
  QV::DataManager::SetHasGDPRConsent(true);
  int asked = 0;
  FirebaseRemoteConfig::Script(
      {{FirebaseRemoteConfig::FetchOutcome::Success, {{"request_gdpr_compliance", "true"}}}});
  app::RegisterStartup();
  struct ClosedQuestion : app::StartupSteps {
    explicit ClosedQuestion(int& asked) : asked(asked) {}
    void RequestGDPRConsent(ConsentAction answer) override {
      ++asked;
      // Answers at once, from inside the request itself, so the sequence must cope with a callback
      // that comes before the call returns. An empty optional stands for a question closed without
      // a choice.
      answer(std::nullopt);
    }
    int& asked;
  };
  StartupDependents::Use(std::make_shared<ClosedQuestion>(asked));
  scenario_.Boot(app::kFirstScene);
  ASSERT_TRUE(RunUntilMainScene());
  EXPECT_EQ(asked, 0);

  store_->DeleteKey(QV::DataManager::HasGDPRConsentKey);
  engine::SceneManager::LoadScene("LoadingScene");
  // Two frames let the swap to the loading scene begin. Otherwise the main scene from the first
  // pass would satisfy the next wait immediately.
  scenario_.Step(2);
  ASSERT_TRUE(RunUntilMainScene());
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(QV::DataManager::HasGDPRConsent().has_value());
}

// Three passes in one run: a cold one, a warm one after a language change, and a warm one without.
// Comparing the counters after each tells which steps belong to the run, which to the language and
// which to every pass.
TEST_F(LoadingSequenceTest, AWarmPassAfterALanguageChangeRepeatsOnlyTheLanguageSteps) {
  engine::LogCapture capture;
  // A repeated plant table load fails at its first row and says so on standard output.
  constexpr std::string_view kRepeatedPlantLoad =
      "An item with the same key has already been added to Plants/";
  auto repeatedPlantLoads = [kRepeatedPlantLoad](const std::string& out) {
    int count = 0;
    // Moves on by one character after each hit, so each message is counted once and the loop ends
    // when no further hit is found.
    for (std::size_t at = out.find(kRepeatedPlantLoad); at != std::string::npos;
         at = out.find(kRepeatedPlantLoad, at + 1)) {
      ++count;
    }
    return count;
  };
  testing::internal::CaptureStdout();
  Boot();
  ASSERT_TRUE(RunUntilMainScene(60));
  const std::string first = engine::Localization::CurrentLanguageCode();
  // Picks a language that differs from the current one, so the change is real whichever the run
  // started in: "ru" gives "en", and anything else gives "ru".
  const std::string other = first == "ru" ? "en" : "ru";
  ASSERT_TRUE(engine::Localization::SetCurrentLanguageCode(other));

  engine::SceneManager::LoadScene("LoadingScene");
  ASSERT_TRUE(
      scenario_.RunUntil([] { return LoadedSceneNames() == std::vector<std::string>{"LoadingScene"}; }, 3));
  // The first pass reported six values, so the seventh is the second pass's opening 8. The event
  // systems are checked at that point, while the loading scene is still there.
  ASSERT_TRUE(scenario_.RunUntil([&capture] { return ReportedProgress(capture).size() >= 7; }, 10));
  EXPECT_EQ(EventSystemTags(), std::vector<std::string>{LoadingScene::EventSystemTag})
      << "the reloaded scene's own event system goes beside the persistent one";
  ASSERT_TRUE(RunUntilMainScene(60));

  EXPECT_EQ(ReportedProgress(capture), (std::vector<int>{8, 27, 52, 71, 88, 100, 8, 27, 52, 71, 88, 100}));
  EXPECT_EQ(UserPropertyCalls("game_lang"), 2u);
  // The first load prints no such message and the second fails on its first row, so one message
  // means two loads. Reading the output also ends the capture, so a new one has to be started for
  // the third pass.
  EXPECT_EQ(repeatedPlantLoads(testing::internal::GetCapturedStdout()), 1) << "the plant tables load twice";
  testing::internal::CaptureStdout();
  EXPECT_EQ(SilentSignIns(), 1) << "a warm pass signs in no more";
  EXPECT_EQ(CountLines(capture, "Popup database"), 1);
  EXPECT_EQ(UserPropertyCalls("performance_index"), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<HostManager>().size(), 1u);

  // A pass without a language change skips the language steps too.
  engine::SceneManager::LoadScene("LoadingScene");
  scenario_.Step(2);
  ASSERT_TRUE(RunUntilMainScene(60));
  // Still two, as after the language change: the third pass added none.
  EXPECT_EQ(UserPropertyCalls("game_lang"), 2u);
  EXPECT_EQ(repeatedPlantLoads(testing::internal::GetCapturedStdout()), 0);
}

// Start-up activates the remote configuration once and FetchData asks for it again. The calls in
// the service log must still number one each, so the second activation does not start the client
// or send its settings anew.
TEST_F(LoadingSequenceTest, EachActivationInitialisesTheAdsButTheMediationClientStartsOnce) {
  engine::LogCapture capture;
  Boot();
  ASSERT_TRUE(RunUntilMainScene(60));
  RCManager::Instance()->FetchData();
  scenario_.Step(5);
  EXPECT_TRUE(CustomAdsManager::Inited());
  auto& log = services::ServiceCallLog::Instance();
  EXPECT_EQ(log.CallsOf("mediation", "InitializeSdk").size(), 1U);
  const std::vector<services::ServiceCall> consent = log.CallsOf("mediation", "SetHasUserConsent");
  ASSERT_EQ(consent.size(), 1U);
  EXPECT_EQ(std::get<bool>(*consent[0].Argument("consent")), true) << "no answer stored, none asked for";
  const std::vector<services::ServiceCall> uid = log.CallsOf("mediation", "SetExtraParameter");
  ASSERT_EQ(uid.size(), 1U);
  EXPECT_EQ(std::get<std::string>(*uid[0].Argument("value")), QV::DataManager::UserID());
}

TEST_F(LoadingSequenceTest, AThrowingStepIsLoggedAndTheSequenceGoesOnWithDefaults) {
  engine::LogCapture capture;
  FirebaseRemoteConfig::Script({{FirebaseRemoteConfig::FetchOutcome::Success, {}}});
  app::RegisterStartup();
  // Fails in three different ways: a plain call that throws, a routine that throws after its first
  // frame, and a task that is returned already failed. Steps not overridden keep the behaviour of
  // app::StartupSteps.
  struct ThrowingSteps : app::StartupSteps {
    void InitPacks() override { throw std::runtime_error("no packs today"); }
    engine::Routine LoadCurrentLangData() override {
      // The wait moves the throw to a later frame, so it comes out when the routine is resumed and
      // not when it is called.
      co_await engine::NextFrame();
      throw std::runtime_error("no words either");
    }
    engine::Task<> InitPlantsConfig() override {
      engine::TaskCompletionSource<void> load;
      load.SetException(std::make_exception_ptr(std::runtime_error("no plants")));
      return load.GetTask();
    }
  };
  StartupDependents::Use(std::make_shared<ThrowingSteps>());
  scenario_.Boot(app::kFirstScene);
  ASSERT_TRUE(RunUntilMainScene(60));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "PacksDataManager.InitPacks failed"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "LoadCurrentLangDataCoroutine failed"));
  // The benchmark still ran and reported its result, so the failures did not cut off the other
  // data steps.
  EXPECT_EQ(UserPropertyCalls("performance_index"), 1u);
}

// Boots straight into the main scene, skipping the steps that load the packs. Within two frames
// the loading scene must have taken its place, and the normal sequence then leads back.
TEST_F(LoadingSequenceTest, AMainSceneOpenedWithoutPacksGoesBackThroughLoading) {
  app::RegisterStartup();
  scenario_.Boot("MainScene");
  scenario_.Step(2);
  EXPECT_EQ(LoadedSceneNames(), std::vector<std::string>{"LoadingScene"});
  EXPECT_TRUE(RunUntilMainScene());
}

}  // namespace
