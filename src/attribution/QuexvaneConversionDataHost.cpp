// The game's attribution host and its installer.
#include "attribution/QuexvaneConversionDataHost.h"

#include <memory>
#include <utility>
#include <vector>

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "attribution/ConversionDataProviderManager.h"
#include "core/QVSettings.h"
#include "core/RCManager.h"
#include "engine/Process.h"
#include "engine/Subscription.h"
#include "services/AppMetrica.h"

namespace {

// Connects install attribution to the game's settings, remote configuration and two analytics
// services. The host and the subscriptions made through it live together in the state of the
// current process, so Register hands the manager the same host each time it runs in that process.
// The switches are read from the settings instance on every call and are not remembered here.
struct HostStatics {
  std::shared_ptr<QuexvaneConversionDataHost> host = std::make_shared<QuexvaneConversionDataHost>();
  std::vector<engine::Subscription> activations;
};

HostStatics& Statics() {
  return engine::Process::Current().State<HostStatics>();
}

}  // namespace

bool QuexvaneConversionDataHost::IsEnabled() const {
  const QVSettings* settings = QVSettings::Instance();
  // With no settings instance the answer is false, so attribution counts as disabled.
  return settings != nullptr && settings->UseConversionDataProvider();
}

bool QuexvaneConversionDataHost::EnableLogs() const {
  const QVSettings* settings = QVSettings::Instance();
  return settings != nullptr && settings->ConversionDataEnableLogs();
}

std::string QuexvaneConversionDataHost::GetRemoteConfigString(std::string_view key) const {
  return RCManager::GetString(key);
}

void QuexvaneConversionDataHost::SubscribeRemoteConfigActivated(RemoteConfigActivated handler) {
  // Each call appends a subscription and nothing here removes one, so a handler subscribed twice
  // is held twice.
  Statics().activations.push_back(RCManager::OnRemoteConfigActivated().Subscribe(
      [handler = std::move(handler)](const lang::DateTime& fetchTime, bool isCurrentSession) {
        handler(fetchTime, isCurrentSession);
      }));
}

void QuexvaneConversionDataHost::SetUserProperty(std::string_view key,
                                                 const std::optional<std::string>& value) {
  // A null value becomes an empty text, and both services below get that same text.
  const std::string text = value.value_or("");
  AndroidIosFirebaseAnalyticsManager::SetUserProperty(key, text);
  // An empty key skips only the AppMetrica report; the Firebase call has already been made.
  if (!key.empty()) {
    services::AppMetrica::ReportUserProfile({{std::string(key), text}});
  }
}

void QuexvaneConversionDataHost::SendEvent(std::string_view eventName, const AnalyticParameters& eventData) {
  AndroidIosFirebaseAnalyticsManager::SendEvent(eventName, eventData, true);
}

void QuexvaneConversionDataHost::FetchRemoteConfig() {
  // With no manager instance the request is dropped, without a retry or an error.
  if (RCManager* manager = RCManager::Instance()) {
    manager->FetchData();
  }
}

void ConversionDataHostInstaller::Register() {
  ConversionDataProviderManager::RegisterHost(Statics().host);
}
