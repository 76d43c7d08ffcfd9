// What install attribution knows of the game: its switches, remote configuration, analytics and fetches.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Analytics/AnalyticParameters.h"
#include "lang/DateTime.h"

class IConversionDataHost {
 public:
  using RemoteConfigActivated = std::function<void(const lang::DateTime& fetchTime, bool isCurrentSession)>;

  virtual ~IConversionDataHost() = default;
  virtual bool IsEnabled() const = 0;
  virtual bool EnableLogs() const = 0;
  virtual std::string GetRemoteConfigString(std::string_view key) const = 0;
  // Calls `handler` after every remote-configuration activation.
  virtual void SubscribeRemoteConfigActivated(RemoteConfigActivated handler) = 0;
  virtual void SetUserProperty(std::string_view key, const std::optional<std::string>& value) = 0;
  virtual void SendEvent(std::string_view eventName, const AnalyticParameters& eventData) = 0;
  virtual void FetchRemoteConfig() = 0;
  // The class name, for the log.
  virtual std::string_view Name() const = 0;
};
