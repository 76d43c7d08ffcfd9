// The static entry of install attribution: builds the conversion-data provider once an enabled host is
// registered, passes the attribution service's callbacks on, waits after every remote-configuration
// activation for the install referrer, and turns accepted values into stored values and user properties.
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "attribution/AndroidInstallReferrer/PlayInstallReferrerAndroid.h"
#include "attribution/ConversionDataProvider/ConversionDataProviderParams.h"
#include "attribution/IConversionDataHost.h"

class ConversionDataProviderManager {
 public:
  static constexpr std::string_view LogPrefix = "[ConversionData]";
  static constexpr std::string_view DefaultOrganicName = "Organic";
  static constexpr std::string_view MediaSourcePropertyKey =
      Orvalle::ConversionDataProvider::Runtime::kMediaSourceName;
  static constexpr std::string_view CampaignPropertyKey =
      Orvalle::ConversionDataProvider::Runtime::kCampaignName;
  static constexpr std::string_view AgencyPropertyKey = Orvalle::ConversionDataProvider::Runtime::kAgencyName;
  static constexpr std::string_view InstallTimePropertyKey =
      Orvalle::ConversionDataProvider::Runtime::kInstallTimeName;
  static constexpr std::string_view InstallReferrerPrefsKey =
      Orvalle::AndroidInstallReferrer::PlayInstallReferrerAndroid::SavedReferrerKey;
  static constexpr double InstallReferrerWaitTimeoutSeconds = 15.0;
  static constexpr double InstallReferrerWaitIntervalSeconds = 0.5;

  // Start-up hook before the first scene.
  static void Initialize();
  static void RegisterHost(std::shared_ptr<IConversionDataHost> host);
  static void EnsureInitialized();

  // Any thread.
  static void OnAppsFlyerConversionDataSuccess(const std::optional<std::string>& conversionData);
  static void OnAppsFlyerConversionDataFailure(const std::optional<std::string>& error);

  // The stored applied values; empty before the provider was built.
  static std::string AppliedMediaSource();
  static std::string AppliedCampaign();
  static std::string AppliedAgency();
  static std::string AppliedInstallTime();
  static void GetInstallReferrerInfo(
      Orvalle::AndroidInstallReferrer::PlayInstallReferrerAndroid::Callback callback);

  // The functions handed to the provider.
  static void SaveAndSendToAnalytics(
      const Orvalle::ConversionDataProvider::Runtime::IConversionPropertySetParameters& proposal,
      const std::string& savedValue);
  // The remote table of target media sources, search texts compared without regard to case.
  static Orvalle::ConversionDataProvider::Runtime::TargetMediaSources GetTargetMediaSources();
  static void SendInstallReferrerEvent(std::string_view eventName, const AnalyticParameters& eventData);
  static void OnPropertiesUpdateFinished();
  static void LogInfo(std::string_view message);
  static void LogException(std::string_view message, const std::exception& exception);

 private:
  static bool IsLogsEnabled();
  static void OnRemoteConfigActivated(const lang::DateTime& fetchTime, bool isCurrentSession);
  static void WaitForInstallReferrerThenHandleRemoteConfig();
  static void PollReferrerWait();
  static void FinishReferrerWait();
  static void SetUserProperty(std::string_view key, const std::optional<std::string>& value);
};
