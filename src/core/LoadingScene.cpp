// The controller of the first scene.
#include "core/LoadingScene.h"

#include <memory>
#include <optional>
#include <vector>

#include "core/Console.h"
#include "core/FirebaseManagersParent.h"
#include "core/LoadingStep.h"
#include "core/QV/DataManager.h"
#include "core/QVSettings.h"
#include "core/RCManager.h"
#include "core/RCManagerDependents.h"
#include "engine/Application.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Process.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "lang/Format.h"

namespace {

// Belongs to the process, so it outlives the controller and tells a later pass that it is warm.
struct LoadingSceneStatics {
  bool initialized = false;
};

LoadingSceneStatics& Statics() {
  return engine::Process::Current().State<LoadingSceneStatics>();
}

bool FirebaseAvailable() {
  return FirebaseManagersParent::DependencyStatus() == services::DependencyStatus::Available;
}

// Waits for a scene task; a failed one is logged, since the sequence must still end.
engine::Routine AwaitScene(engine::Task<> task, std::string what) {
  // Named: g++ 12 destroys the captures of a lambda written inside a co_await expression twice.
  const auto completed = [task] { return task.IsCompleted(); };
  // Waits for completion only, so a failure does not surface here and can be inspected afterwards.
  co_await engine::WaitUntil(completed);
  if (task.IsFaulted()) {
    try {
      // Rethrowing is the way to reach the message inside the stored exception pointer.
      std::rethrow_exception(task.Exception());
    } catch (const std::exception& e) {
      Debugging::Console::LogError(what + " failed: " + e.what());
    }
  }
}

}  // namespace

bool LoadingScene::Initialized() {
  return Statics().initialized;
}

std::string LoadingScene::MainSceneName() {
  const QVSettings& settings = QVSettings::InstanceOrDefaults();
  // An overriding name may be empty; Load then skips the scene swap and stays in the loading
  // scene.
  return settings.overloadMainSceneName ? settings.mainSceneName : QVSettings::DefaultMainSceneName;
}

std::string LoadingScene::LoadingSceneName() {
  const QVSettings& settings = QVSettings::InstanceOrDefaults();
  return settings.overloadLoadingSceneName ? settings.loadingSceneName : QVSettings::DefaultLoadingSceneName;
}

void LoadingScene::Start() {
  engine::Application::SetVSyncCount(0);
  engine::Application::SetTargetFrameRate(TargetFrameRate);
  const std::string& prefab = QVSettings::InstanceOrDefaults().loadingPrefab;
  // An empty or unknown template name leaves the customizer handle empty, as does a screen without
  // a customizer. All of these cases end in the one error below, and loading goes on.
  if (!prefab.empty() && engine::Templates::Contains(prefab)) {
    LoadingStep::Try("Loading screen " + prefab, [this, &prefab] {
      if (engine::GameObject* screen = engine::Templates::Instantiate(prefab)) {
        loadingCustomizer_ = screen->GetComponentInChildren<LoadingCustomizerBase>(true);
      }
    });
  }
  if (!loadingCustomizer_) {
    Debugging::Console::LogError("The loading template \"" + prefab +
                                 "\" of the settings asset is missing or has no loading customizer; loading "
                                 "runs without progress display and customizer steps");
  }
  StartCoroutine(Load());
}

// Runs the whole sequence as one coroutine: service wait, customizer steps, remote-configuration
// wait, consent, scene swap. The waits for services and configuration are bounded, but a
// customizer step and an open consent question hold the sequence until they finish.
engine::Routine LoadingScene::Load() {
  const double startTime = engine::Time::GameTimeAsDouble();
  StartLoadingTimeAnalytics(startTime);
  co_await engine::NextFrame();
  RemoveUnnecessaryEventSystem();
  ReportProgress(8);

  // At most 50 polls of 0.1 s, about 5 seconds; after that loading goes on whether or not the
  // services are available.
  for (int i = 0; i < FirebaseWaitPolls && !FirebaseAvailable(); ++i) {
    co_await engine::WaitForSeconds(PollSeconds);
  }
  // Must be read before the flag is set further down, because the customizer steps of this pass
  // all receive this value.
  const bool coldStart = !Initialized();
  ReportProgress(27);
  // Named: g++ 12 destroys the captures of a lambda written inside a co_await expression twice.
  const auto beforeLoadingStarted = [coldStart](LoadingCustomizerBase& customizer) {
    return customizer.OnBeforeLoadingStartedCoroutine(coldStart);
  };
  co_await RunCustomizerStep("OnBeforeLoadingStartedCoroutine", beforeLoadingStarted);
  ReportProgress(52);
  const auto afterSDKsInitialized = [coldStart](LoadingCustomizerBase& customizer) {
    return customizer.OnAfterSDKsInitializedCoroutine(coldStart);
  };
  co_await RunCustomizerStep("OnAfterSDKsInitializedCoroutine", afterSDKsInitialized);

  ReportProgress(71);
  // The time already spent counts against the splash delay. With a delay of 5 s and 4 s gone, the
  // limit is 5 - 4 + 3 = 4 s, or up to 40 polls. A slow start can make it zero or negative, and
  // then there is no wait at all.
  const double limit = static_cast<double>(QVSettings::InstanceOrDefaults().splashDelay) -
                       (engine::Time::GameTimeAsDouble() - startTime) + RemoteConfigGraceSeconds;
  for (int i = 0; i * PollSeconds < limit && !RCManager::IsFetched(); ++i) {
    co_await engine::WaitForSeconds(PollSeconds);
  }
  LoadingStep::Try("AndroidIosFirebaseAnalyticsManager.UpdateFilters",
                   [] { RCManagerDependents::Current().UpdateFilters(); });
  ReportProgress(88);
  // Comes after the configuration wait because AskConsent reads from RCManager whether consent is
  // required.
  co_await AskConsent();
  const auto afterRCWaited = [coldStart](LoadingCustomizerBase& customizer) {
    return customizer.OnAfterRCWaitedCoroutine(coldStart);
  };
  co_await RunCustomizerStep("OnAfterRCWaitedCoroutine", afterRCWaited);

  ReportProgress(100);
  // Set before the main scene loads: Loader::Awake in that scene checks it, and with no packs
  // loaded would otherwise send the game back to the loading scene.
  Statics().initialized = true;
  engine::Resources::UnloadUnusedAssets();
  const std::string mainScene = MainSceneName();
  if (!mainScene.empty()) {
    // Additive, so the loading scene and this routine survive the load and can finish the steps
    // below.
    co_await AwaitScene(engine::SceneManager::LoadScene(mainScene, engine::LoadSceneMode::Additive),
                        "Loading the scene \"" + mainScene + "\"");
    // Objects made from now on (popups, runners) belong to the main scene, which outlives this one.
    if (engine::Scene* scene = engine::SceneManager::GetSceneByName(mainScene)) {
      engine::SceneManager::SetActiveScene(*scene);
    }
  }
  // Fetched again instead of kept from earlier, since the pointer holds only within a frame and
  // the routine has been suspended in between. This also runs when the scene load failed, because
  // AwaitScene only logs that.
  if (LoadingCustomizerBase* customizer = loadingCustomizer()) {
    LoadingStep::Try("OnAfterLoad", [customizer] { customizer->OnAfterLoad(); });
  }
  // Unloading destroys this controller and ends its routines, so the reports stop first.
  StopLoadingTimeAnalytics();
  if (!mainScene.empty()) {
    co_await AwaitScene(engine::SceneManager::UnloadScene(LoadingSceneName()), "Unloading the loading scene");
  }
}

void LoadingScene::RemoveUnnecessaryEventSystem() {
  const std::vector<engine::EventSystem*> systems = engine::FindObjectsOfType<engine::EventSystem>();
  if (systems.size() < 2) {
    return;
  }
  for (engine::EventSystem* system : systems) {
    if (system->gameObject().Tag() != EventSystemTag) {
      engine::Destroy(system->gameObject());
    }
  }
}

// The customizer is called through LoadingStep::Try, as display is secondary to the sequence;
// without a customizer only the log line remains.
void LoadingScene::ReportProgress(int progress) {
  Debugging::Console::Log("Loading progress " + std::to_string(progress));
  if (LoadingCustomizerBase* customizer = loadingCustomizer()) {
    LoadingStep::Try("OnProgressChanged",
                     [customizer, progress] { customizer->OnProgressChanged(progress); });
  }
}

// Name and step are taken by value, so they live in the coroutine frame across suspensions.
engine::Routine LoadingScene::RunCustomizerStep(std::string name,
                                                std::function<engine::Routine(LoadingCustomizerBase&)> step) {
  LoadingCustomizerBase* customizer = loadingCustomizer();
  if (customizer == nullptr) {
    // Keeps the step asynchronous without a customizer, giving up one frame before the sequence
    // goes on.
    co_await engine::NextFrame();
    co_return;
  }
  // The lambda holds a handle, not the raw pointer, which is valid only until the end of the
  // frame.
  engine::Handle<LoadingCustomizerBase> handle(customizer);
  // Named: g++ 12 destroys the captures of a lambda written inside a co_await expression twice.
  const auto run = [handle, step] { return step(*handle); };
  co_await LoadingStep::TryRoutine(std::move(name), run);
}

engine::Routine LoadingScene::AskConsent() {
  if (!RCManager::GetBool(RCManager::REQUEST_GDPR_COMPLIANCE) || QV::DataManager::HasGDPRConsent()) {
    co_return;
  }
  // Shared between this routine and the callback, because the customizer may keep the callback
  // longer than this routine lives; a plain local would then be gone.
  auto processed = std::make_shared<bool>(false);
  auto consentAction = [processed](std::optional<bool> answer) {
    // A question closed unanswered stores and sends nothing, yet still sets the flag below, so
    // loading goes on.
    if (answer) {
      QV::DataManager::SetHasGDPRConsent(*answer);
      RCManagerDependents::Current().SendEvent("data_user_consent", *answer ? "True" : "False", 0);
    }
    *processed = true;
  };
  LoadingCustomizerBase* customizer = loadingCustomizer();
  if (customizer == nullptr) {
    Debugging::Console::LogError(
        "Consent is required but no loading customizer can ask for it; going on unanswered");
    co_return;
  }
  // Stays false if the request throws. The wait is then skipped, as no callback can be counted on
  // to end it.
  bool asked = false;
  LoadingStep::Try("OnRequestGDPRConsent", [&] {
    customizer->OnRequestGDPRConsent(consentAction);
    asked = true;
  });
  if (asked) {
    // Named: g++ 12 destroys the captures of a lambda written inside a co_await expression twice.
    const auto answered = [processed] { return *processed; };
    co_await engine::WaitUntil(answered);
  }
}

void LoadingScene::StartLoadingTimeAnalytics(double startTime) {
  // The flag is cleared before the new routine starts, or that routine would end at its first
  // check. The previous one is stopped so that two never report side by side.
  _isLoadingFinished = false;
  StopCoroutine(_loadingTimeAnalyticsCoroutine);
  _loadingTimeAnalyticsCoroutine = StartCoroutine(LoadingTimeAnalytics(startTime));
}

void LoadingScene::StopLoadingTimeAnalytics() {
  // The flag ends the report routine at its next check, in addition to the explicit stop.
  _isLoadingFinished = true;
  StopCoroutine(_loadingTimeAnalyticsCoroutine);
}

void LoadingScene::SendLoadingTimeEvent(int seconds) {
  RCManagerDependents::Current().SendEvent("loading_time", "time", seconds);
  Debugging::Console::Log(lang::Format("[Analytics] loading_time event sent: {0}s", seconds));
}

// Each deadline counts from startTime, not from the previous report: a load of 25 seconds sends 10
// and 20 and never reaches 30.
engine::Routine LoadingScene::LoadingTimeAnalytics(double startTime) {
  static constexpr int kReportSeconds[] = {10, 20, 30};
  for (int seconds : kReportSeconds) {
    const auto due = [this, startTime, seconds] {
      return _isLoadingFinished || engine::Time::GameTimeAsDouble() >= startTime + seconds;
    };
    co_await engine::WaitUntil(due);
    // The wait ends either on the deadline or on the end of loading, so the flag decides whether a
    // report is still due.
    if (_isLoadingFinished) {
      co_return;
    }
    SendLoadingTimeEvent(seconds);
  }
}
