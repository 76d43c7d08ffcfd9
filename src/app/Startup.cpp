// The program's start-up wiring: which hooks run in which group, and which objects they build.
#include "app/Startup.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Analytics/AnalyticsEvents.h"
#include "Analytics/AnalyticsSources.h"
#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "Analytics/FirebaseAnalyticsManager.h"
#include "Analytics/PlayedLevelsDataManager.h"
#include "FileParser/WordsParser.h"
#include "app/MainScene.h"
#include "core/Console.h"
#include "core/CoreAnalytics.h"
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
#include "core/RCManagerDependents.h"
#include "core/StartupDependents.h"
#include "core/Syncer.h"
#include "engine/PopupDatabase.h"
#include "engine/SceneManager.h"
#include "engine/StartupHooks.h"
#include "engine/Time.h"
#include "shell/AudioStreamCache.h"
#include "shell/DataManager.h"
#include "shell/DialogUtil/AudioMixerHelper.h"
#include "shell/Dialogs/GDPRDialog.h"
#include "shell/pack/PacksDataManager.h"

namespace app {
namespace {

template <class Part>
PreloadSystem::FirebasePartAdder Add() {
  return [](engine::GameObject& managers) { managers.AddComponent<Part>(); };
}

// A hook of a subsystem that does not exist yet: it says so in the log, so the start-up order stays visible.
void RegisterNotBuilt(engine::StartupGroup group, std::string name) {
  engine::StartupHooks::Register(group, name,
                                 [name] { Debugging::Console::Log(name + ": not built yet, skipped"); });
}

// The service core's reports, sent through the analytics sink.
class CoreAnalyticsSink : public CoreAnalytics {
 public:
  void RateHit(std::string_view location) override { AndroidIosFirebaseAnalyticsManager::RateHit(location); }
  void LogShare(std::string_view contentType, std::string_view itemId) override {
    AndroidIosFirebaseAnalyticsManager::LogShare(contentType, itemId);
  }
  void LogSharePack(std::string_view packId) override {
    AndroidIosFirebaseAnalyticsManager::LogSharePack(packId);
  }
  void LogUserRatedApp(std::string_view place) override {
    AndroidIosFirebaseAnalyticsManager::LogUserRatedApp(place);
  }
  void SendEvent(std::string_view eventName, std::string_view parameterName, int value) override {
    AndroidIosFirebaseAnalyticsManager::SendEvent(eventName, parameterName, value);
  }
  void SendScreenshotPixelColorsAnalytics(std::string_view placement,
                                          const std::vector<std::string>& pixelColors) override {
    AnalyticsEvents::SendScreenshotPixelColorsAnalytics(placement, pixelColors);
  }
};

// The loading sequence's calls into the subsystems built so far; the others keep their logging stand-ins.
void FillStartupDependents() {
  StartupDependents& steps = StartupDependents::Current();
  steps.InitAudioMixer = [] { DialogUtil::AudioMixerHelper::Init(); };
  steps.InitPlayerData = [] { DataManager::Init(); };
  steps.RequestGDPRConsent = [](StartupDependents::ConsentAction answer) {
    GDPRDialog::Show({}, {}, std::move(answer));
  };
  steps.SetUserProperty = [](std::string_view name, std::string_view value) {
    AndroidIosFirebaseAnalyticsManager::SetUserProperty(name, value);
  };
  steps.LoadCurrentLangData = []() -> engine::Routine {
    WordsParser parser;
    co_await parser.LoadWords();
  };
  steps.InitPacks = [] { PacksDataManager::InitPacks(); };
  steps.ReadPopupDatabase = [] {
    Debugging::Console::Log("Popup database: " + std::to_string(engine::PopupDatabase::PopupNames().size()) +
                            " popups");
  };
  steps.InitPlayedLevels = [] { PlayedLevelsDataManager::Init(); };
  steps.SetSelectedCalendarDateToday = [] {
    DataManager::SetSelectedCalendarDate(engine::Time::Now().Date());
  };
  steps.PerformanceIndex = [] { return DataManager::PerformanceIndex(); };
  steps.SetPerformanceIndex = [](std::int64_t index) { DataManager::SetPerformanceIndex(index); };
  steps.LogBatteryStatus = [](float initLevel, float endLevel) {
    AndroidIosFirebaseAnalyticsManager::LogBatteryStatus(initLevel, endLevel);
  };
  steps.PacksLoaded = [] { return PacksDataManager::Instance().DidPackLoaded(); };

  RCManagerDependents::Current().InitDependentManagers = [] {
    StartupDependents::Current().InitAds(QV::DataManager::HasGDPRConsent(), QV::DataManager::UserID());
    Debugging::Console::Log("CustomAdsManager.Init: not built yet, skipped");
  };
  CoreAnalytics::Use(std::make_shared<CoreAnalyticsSink>());
  AnalyticsSources::Current().GameSessionID = [] { return DataManager::GameSessionID(); };
  Syncer::SetPingReporter([](double millis, const std::optional<std::string>& error) {
    AnalyticParameters parameters{{"millis", millis}};
    if (error) {
      parameters.Set("error_msg", *error);
    }
    AndroidIosFirebaseAnalyticsManager::SendEvent("ping", parameters);
  });
}

void RegisterScenes() {
  LoadingTemplates::Register();
  engine::SceneManager::Register(kFirstScene, [](engine::Scene&) {
    engine::GameObject::Create("LoadingScene").AddComponent<LoadingScene>();
  });
  MainScene::Register();
}

}  // namespace

void RegisterStartup() {
  using engine::StartupGroup;
  using engine::StartupHooks;

  FillStartupDependents();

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
  RegisterNotBuilt(StartupGroup::BeforeSceneLoad, "PreloadSystem.InitializeDebugPanel");
  StartupHooks::Register(StartupGroup::BeforeSceneLoad, "PreloadSystem.LoadSignInManagers",
                         [] { PreloadSystem::LoadSignInManagers(); });
  RegisterNotBuilt(StartupGroup::BeforeSceneLoad, "ConversionDataHostInstaller.Register");
  RegisterNotBuilt(StartupGroup::BeforeSceneLoad, "ConversionDataProviderManager.Initialize");

  RegisterScenes();

  StartupHooks::Register(StartupGroup::AfterSceneLoad, "MainThreadDispatcher.Initialize",
                         [] { MainThreadDispatcher::Initialize(); });
  StartupHooks::Register(StartupGroup::AfterSceneLoad, "AudioStreamCache.InstantiateAudioSteamCache",
                         [] { AudioStreamCache::InstantiateAudioSteamCache(); });
  RegisterNotBuilt(StartupGroup::AfterSceneLoad, "QV.AppMetricaInitializer.Initialize");
  RegisterNotBuilt(StartupGroup::AfterSceneLoad, "AppsFlyerIndependentScript.Initialize");
  RegisterNotBuilt(StartupGroup::AfterSceneLoad, "AdsManager.InitAds");
}

}  // namespace app
