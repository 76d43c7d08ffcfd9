// The program's start-up wiring: which hooks run in which group, and which objects they build.
#include "app/Startup.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Ads/AdsManager.h"
#include "Analytics/FirebaseAnalyticsManager.h"
#include "Analytics/FpsAnalytic.h"
#include "app/MainScene.h"
#include "app/Seams.h"
#include "attribution/AppMetricaInitializer.h"
#include "attribution/AppsFlyerIndependentScript.h"
#include "attribution/ConversionDataProviderManager.h"
#include "attribution/QuexvaneConversionDataHost.h"
#include "core/Console.h"
#include "core/DynamicLinksManager.h"
#include "core/FCMManager.h"
#include "core/FirebaseCrashlytics.h"
#include "core/FirebaseDBManager.h"
#include "core/LoadingScene.h"
#include "core/LoadingTemplates.h"
#include "core/MainThreadDispatcher.h"
#include "core/PreloadSystem.h"
#include "core/QV/DataManager.h"
#include "core/QV/QVPrefsHandler.h"
#include "core/QVSettings.h"
#include "core/RCManager.h"
#include "debug/DebugPanelAccessController.h"
#include "debug/DebugPanelOptions.h"
#include "debug/RCDebugInfo.h"
#include "engine/DebugPanel.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/SceneManager.h"
#include "engine/StartupHooks.h"
#include "plant/BattlePassRewardIcons.h"
#include "plant/PlantsConfigManager.h"
#include "services/MaxSdk.h"
#include "shell/AudioStreamCache.h"

namespace app {
namespace {

// Turns the program's start-up into registrations that the engine plays back later.
// RegisterStartup fills the seams at once, then files small lambdas under a group and a label, and
// registers the scenes between the before-load and after-load groups. The lambdas do their work
// when main calls StartupHooks::Run with the first scene's name. Concrete manager types are named
// here and handed to PreloadSystem as callbacks made by Add, which attach one component to
// whatever object they receive.
template <class Part>
PreloadSystem::FirebasePartAdder Add() {
  return [](engine::GameObject& managers) { managers.AddComponent<Part>(); };
}

void RegisterScenes() {
  // Takes effect immediately, while QV::AppMetricaInitializer::Initialize waits in an
  // AfterSceneLoad hook, so the template is in place before that hook can run.
  QV::AppMetricaInitializer::RegisterTemplate();
  plant::PlantsConfigManager::RegisterTemplate();
  plant::BattlePassRewardIcons::Register();
  LoadingTemplates::Register([](engine::GameObject& host) { host.AddComponent<FpsAnalytic>(); });
  // The name must stay kFirstScene: main falls back to it when no --scene is given and ends the
  // run with code 2 if it is not registered. The scene parameter is unnamed because the objects
  // are made through GameObject::Create.
  engine::SceneManager::Register(kFirstScene, [](engine::Scene&) {
    engine::GameObject::Create("LoadingScene").AddComponent<LoadingScene>();
    // The scene's own, so that it works alone; beside the persistent one it is removed at loading.
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  });
  MainScene::Register();
}

}  // namespace

void RegisterStartup() {
  using engine::StartupGroup;
  using engine::StartupHooks;

  // A direct call rather than a hook, so the seams are filled before any hook or scene lambda
  // registered below can run.
  FillSeams();

  StartupHooks::Register(StartupGroup::BeforeSplashScreen, "QVPrefsHandler.StartRegister",
                         [] { QVPrefsHandler::StartRegister(); });

  StartupHooks::Register(StartupGroup::BeforeSceneLoad, "PreloadSystem.InitializeFirebaseManagersSet", [] {
    // The braces build a list of five callbacks; for example, Add<RCManager>() yields one that
    // attaches an RCManager to the object passed in. No manager exists until such a callback is
    // called.
    PreloadSystem::InitializeFirebaseManagersSet({Add<FCMManager>(), Add<FirebaseDBManager>(),
                                                  Add<FirebaseAnalyticsManager>(), Add<RCManager>(),
                                                  Add<DynamicLinksManager>()});
  });
  StartupHooks::Register(StartupGroup::BeforeSceneLoad, "FirebaseCrashlytics.CreateBootstrapObject",
                         [] { FirebaseCrashlytics::CreateBootstrapObject(); });
  StartupHooks::Register(StartupGroup::BeforeSceneLoad, "QV.DataManager.InitFirstOpen",
                         [] { QV::DataManager::InitFirstOpen(); });
  StartupHooks::Register(StartupGroup::BeforeSceneLoad, "PreloadSystem.InitializeDebugPanel", [] {
    // The first argument is a plain lambda because it hands an options object to the engine's
    // panel instead of attaching a component. Instance() is not touched until that lambda is
    // called.
    PreloadSystem::InitializeDebugPanel([] { engine::DebugPanel::AddOptions(DebugPanelOptions::Instance()); },
                                        Add<DebugPanelAccessController>(), Add<RCDebugInfo>());
  });
  StartupHooks::Register(StartupGroup::BeforeSceneLoad, "PreloadSystem.LoadSignInManagers",
                         [] { PreloadSystem::LoadSignInManagers(); });
  StartupHooks::Register(StartupGroup::BeforeSceneLoad, "ConversionDataHostInstaller.Register",
                         [] { ConversionDataHostInstaller::Register(); });
  StartupHooks::Register(StartupGroup::BeforeSceneLoad, "ConversionDataProviderManager.Initialize",
                         [] { ConversionDataProviderManager::Initialize(); });

  // Runs now, not as a hook, because main checks that the first scene is registered before it
  // starts the hooks.
  RegisterScenes();

  StartupHooks::Register(StartupGroup::AfterSceneLoad, "MainThreadDispatcher.Initialize",
                         [] { MainThreadDispatcher::Initialize(); });
  StartupHooks::Register(StartupGroup::AfterSceneLoad, "AudioStreamCache.InstantiateAudioSteamCache",
                         [] { AudioStreamCache::InstantiateAudioSteamCache(); });
  StartupHooks::Register(StartupGroup::AfterSceneLoad, "QV.AppMetricaInitializer.Initialize",
                         [] { QV::AppMetricaInitializer::Initialize(); });
  StartupHooks::Register(StartupGroup::AfterSceneLoad, "AppsFlyerIndependentScript.Initialize",
                         [] { AppsFlyerIndependentScript::Initialize(); });
  StartupHooks::Register(StartupGroup::AfterSceneLoad, "AdsManager.InitAds", [] {
    // Sharing one hook with InitAds keeps the script read ahead of the ad set-up, whatever else
    // the group holds. The folder is looked up when the hook runs, by which time main has set it.
    services::MaxSdk::ReadScript(engine::Paths::UserDir().string());
    AdsManager::InitAds();
  });
}

}  // namespace app
