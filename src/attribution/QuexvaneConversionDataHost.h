// The game's attribution host: switches from the settings asset, remote configuration through RCManager,
// user properties to Firebase and AppMetrica, events through the analytics sink.
#pragma once

#include "attribution/IConversionDataHost.h"

class QuexvaneConversionDataHost : public IConversionDataHost {
 public:
  bool IsEnabled() const override;
  bool EnableLogs() const override;
  std::string GetRemoteConfigString(std::string_view key) const override;
  void SubscribeRemoteConfigActivated(RemoteConfigActivated handler) override;
  void SetUserProperty(std::string_view key, const std::optional<std::string>& value) override;
  void SendEvent(std::string_view eventName, const AnalyticParameters& eventData) override;
  void FetchRemoteConfig() override;
  std::string_view Name() const override { return "QuexvaneConversionDataHost"; }
};

// Hands the game's host to the attribution manager.
class ConversionDataHostInstaller {
 public:
  // Start-up hook before the first scene: registers the installer's host, made on first use.
  static void Register();
};
