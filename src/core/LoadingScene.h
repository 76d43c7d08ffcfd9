// The controller of the first scene: waits for the service layer, lets the loading customizer initialise the
// game, waits a bounded time for remote configuration, asks for consent when required, then swaps the
// loading scene for the main scene.
#pragma once

#include <string>

#include "core/LoadingCustomizerBase.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class LoadingScene : public engine::Component {
 public:
  static constexpr int FirebaseWaitPolls = 50;
  static constexpr double PollSeconds = 0.1;
  // Seconds granted to remote configuration beyond the splash delay.
  static constexpr double RemoteConfigGraceSeconds = 3;
  static constexpr int TargetFrameRate = 60;
  // The tag of the event system that outlives the scenes.
  static constexpr const char* EventSystemTag = "QVEventSystem";

  // True once a pass reached progress 100 in this run; later passes are warm.
  static bool Initialized();
  // The main scene's name by the settings asset.
  static std::string MainSceneName();
  static std::string LoadingSceneName();

  // The customizer of the instantiated loading screen, or nullptr; valid until the end of this frame.
  LoadingCustomizerBase* loadingCustomizer() const { return loadingCustomizer_.Get(); }

  // The loading routine, started at the controller's first frame.
  engine::Routine Load();
  // Restarts the slow-loading reports from `startTime` (game seconds).
  void StartLoadingTimeAnalytics(double startTime);
  void StopLoadingTimeAnalytics();
  // Sends "loading_time" with the seconds.
  static void SendLoadingTimeEvent(int seconds);
  // With two or more event systems, destroys the object of each one not tagged EventSystemTag (a scene's
  // own, beside the persistent one); with one, nothing.
  static void RemoveUnnecessaryEventSystem();

 protected:
  void Start() override;

 private:
  void ReportProgress(int progress);
  engine::Routine RunCustomizerStep(std::string name,
                                    std::function<engine::Routine(LoadingCustomizerBase&)> step);
  engine::Routine AskConsent();
  engine::Routine LoadingTimeAnalytics(double startTime);

  engine::Handle<LoadingCustomizerBase> loadingCustomizer_;
  engine::Coroutine _loadingTimeAnalyticsCoroutine;
  bool _isLoadingFinished = false;
};
