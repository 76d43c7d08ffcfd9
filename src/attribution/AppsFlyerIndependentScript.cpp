// The attribution service's start-up component.
#include "attribution/AppsFlyerIndependentScript.h"

#include <utility>

#include "attribution/ConversionDataProviderManager.h"
#include "core/Console.h"
#include "core/QV/DataManager.h"
#include "core/QVSettings.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/MainThreadQueue.h"
#include "engine/Object.h"
#include "engine/Process.h"
#include "engine/SceneManager.h"
#include "services/AppMetrica.h"

namespace {

// Creates one persistent object that runs the attribution client and relays its answers.
// Initialize copies the keys from the settings asset into the component, Start later configures
// and starts the client with them, and the client's callbacks post their work to the main thread,
// where conversion results reach ConversionDataProviderManager. The handle kept in the process
// state is what stops a second object from being created.
struct AppsFlyerScriptStatics {
  engine::Handle<AppsFlyerIndependentScript> instance;
};

AppsFlyerScriptStatics& Statics() {
  return engine::Process::Current().State<AppsFlyerScriptStatics>();
}

}  // namespace

void AppsFlyerIndependentScript::Initialize() {
  // The handle is set only at the end of Initialize, so a call that stopped at the missing asset
  // or the switch can be repeated and may still succeed.
  if (Statics().instance) {
    return;
  }
  const QVSettings* settings = QVSettings::Instance();
  if (settings == nullptr) {
    Debugging::Console::LogError("[AF] QVSettings.Instance == null. Пропускаю инициализацию AppsFlyer.");
    return;
  }
  if (!settings->UseAppsFlyerSDK()) {
    Debugging::Console::Log("[AF] UseAppsFlyerSDK == false. Инициализация отключена настройками.");
    return;
  }
  engine::GameObject& object = engine::GameObject::Create(std::string(GO_NAME));
  // The conversion answer can arrive after a scene change, so the object must survive scene loads.
  engine::DontDestroyOnLoad(object);
  auto& script = object.AddComponent<AppsFlyerIndependentScript>();
  // These fields are filled after AddComponent returns, which works because Start runs later;
  // reading them in a hook that runs during AddComponent would find the defaults.
  script.devKeyAndroid = settings->AppsFlyerDevKeyAndroid();
  script.devKeyiOS = settings->AppsFlyerDevKeyiOS();
  script.appID = settings->AppsFlyerAppID();
  script.isDebug = settings->AppsFlyerDebugMode();
  script.getConversionData = true;
  Statics().instance = &script;
  Debugging::Console::Log("[AF] Runtime GO создан и заполнен из QVSettings.");
}

void AppsFlyerIndependentScript::Start() {
  using services::AppsFlyer;
  AppsFlyer::setIsDebug(isDebug);
  // With getConversionData off the client gets a null listener, and none of the conversion
  // callbacks below are delivered to this component.
  AppsFlyer::initSDK(devKeyAndroid, appID, getConversionData ? this : nullptr);
  requestResponse_ = AppsFlyer::OnRequestResponse().Subscribe([](int code) {
    AppsFlyer::AFLog("AppsFlyerOnRequestResponse", "status code " + std::to_string(code));
  });
  inAppResponse_ = AppsFlyer::OnInAppResponse().Subscribe(
      [](int code) { AppsFlyer::AFLog("AppsFlyerOnInAppResponse", "status code " + std::to_string(code)); });
  // Consent data and the user id are set before startSDK so that they are already in place when
  // the client begins sending.
  AppsFlyer::enableTCFDataCollection(true);
  AppsFlyer::setConsentData(services::AppsFlyerConsent::ForNonGDPRUser());
  AppsFlyer::setCustomerUserId(QV::DataManager::UserID());
  AppsFlyer::startSDK();
  Debugging::Console::Log("[AF] AppsFlyer started.");
}

void AppsFlyerIndependentScript::OnDestroy() {
  // The client was given a plain pointer to this component, so it must be withdrawn before the
  // component is gone.
  services::AppsFlyer::RemoveListener(this);
}

// The client may call from any thread; its log and the service-call log are the main thread's.
void AppsFlyerIndependentScript::onConversionDataSuccess(std::string conversionData) {
  // The task captures the text alone and not this component, so it can still run after the
  // component has been destroyed.
  engine::MainThreadQueue::Post([data = std::move(conversionData)] {
    services::AppsFlyer::AFLog("didReceiveConversionData", data);
    // The same raw text goes to the analytics service first and then to the manager.
    services::AppMetrica::ReportExternalAttribution("appsflyer", data);
    ConversionDataProviderManager::OnAppsFlyerConversionDataSuccess(data);
  });
}

void AppsFlyerIndependentScript::onConversionDataFail(std::string error) {
  engine::MainThreadQueue::Post([error = std::move(error)] {
    services::AppsFlyer::AFLog("didReceiveConversionDataWithError", error);
    Debugging::Console::LogError("[AF] Conversion data error: " + error);
    ConversionDataProviderManager::OnAppsFlyerConversionDataFailure(error);
  });
}

void AppsFlyerIndependentScript::onAppOpenAttribution(std::string attributionData) {
  engine::MainThreadQueue::Post(
      [data = std::move(attributionData)] { services::AppsFlyer::AFLog("onAppOpenAttribution", data); });
}

void AppsFlyerIndependentScript::onAppOpenAttributionFailure(std::string error) {
  engine::MainThreadQueue::Post([error = std::move(error)] {
    services::AppsFlyer::AFLog("onAppOpenAttributionFailure", error);
    Debugging::Console::LogError("[AF] onAppOpenAttributionFailure: " + error);
  });
}
