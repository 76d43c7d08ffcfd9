#include "app/Startup.h"

#include "Analytics/FirebaseAnalyticsManager.h"
#include "core/DynamicLinksManager.h"
#include "core/FCMManager.h"
#include "core/FirebaseCrashlytics.h"
#include "core/FirebaseDBManager.h"
#include "core/MainThreadDispatcher.h"
#include "core/PreloadSystem.h"
#include "core/QV/DataManager.h"
#include "core/QV/QVPrefsHandler.h"
#include "core/RCManager.h"
#include "engine/SceneManager.h"
#include "engine/StartupHooks.h"

namespace app {
namespace {

template <class Part>
PreloadSystem::FirebasePartAdder Add() {
  return [](engine::GameObject& managers) { managers.AddComponent<Part>(); };
}

}  // namespace

void RegisterStartup() {
  using engine::StartupGroup;
  using engine::StartupHooks;

  StartupHooks::Register(StartupGroup::BeforeSplashScreen, "QVPrefsHandler.StartRegister",
                         [] { QVPrefsHandler::StartRegister(); });

  StartupHooks::Register(StartupGroup::BeforeSceneLoad, "PreloadSystem.InitializeFirebaseManagersSet", [] {
    PreloadSystem::InitializeFirebaseManagersSet({Add<FCMManager>(), Add<FirebaseDBManager>(),
                                                  Add<FirebaseAnalyticsManager>(), Add<RCManager>(),
                                                  Add<DynamicLinksManager>()});
  });
  StartupHooks::Register(StartupGroup::BeforeSceneLoad, "FirebaseCrashlytics.CreateBootstrapObject",
                         [] { FirebaseCrashlytics::CreateBootstrapObject(); });
  StartupHooks::Register(StartupGroup::BeforeSceneLoad, "QV.DataManager.InitFirstOpen",
                         [] { QV::DataManager::InitFirstOpen(); });

  // The loading sequence fills the first scene; until then it opens empty.
  engine::SceneManager::Register(kFirstScene, [](engine::Scene&) {});

  StartupHooks::Register(StartupGroup::AfterSceneLoad, "MainThreadDispatcher.Initialize",
                         [] { MainThreadDispatcher::Initialize(); });
}

}  // namespace app
