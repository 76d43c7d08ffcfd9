// Activating the analytics service.
#include "attribution/AppMetricaInitializer.h"

#include <string>

#include "core/Console.h"
#include "core/QVSettings.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "services/AppMetrica.h"

namespace QV {

// Brings the analytics service up through an object template. RegisterTemplate files a factory
// that adds this component to the template's root, Initialize passes the template's name to the
// base class, and SetSettingsBeforeAwake turns the component's fields and the API key from the
// settings asset into one activation call.
void AppMetricaInitializer::Initialize() {
  SDKInitializer::InitializeObject(TemplateName);
}

void AppMetricaInitializer::RegisterTemplate() {
  if (engine::Templates::Contains(TemplateName)) {
    return;
  }
  engine::Templates::Register(std::string(TemplateName),
                              [](engine::GameObject& root) { root.AddComponent<AppMetricaInitializer>(); });
}

void AppMetricaInitializer::SetSettingsBeforeAwake() {
  Debugging::Console::Log("[TIME] settingsHolder SDK AppMetrica");
  const QVSettings* settings = QVSettings::Instance();
  // Without the settings asset there is no API key, so the method leaves before Activate and the
  // service stays inactive.
  if (settings == nullptr) {
    Debugging::Console::LogError("The settings file is not found!");
    return;
  }
  Debugging::Console::Log("[TIME] Activate SDK AppMetrica");
  services::AppMetrica::Config config;
  config.ApiKey = settings->AppMetricaApiKey();
  config.CrashReporting = _crashReporting;
  config.SessionTimeout = _sessionTimeout;
  config.LocationTracking = false;
  config.Logs = false;
  config.FirstActivationAsUpdate = false;
  config.DataSendingEnabled = _dataSendingEnabled;
  services::AppMetrica::Activate(config);
}

}  // namespace QV
