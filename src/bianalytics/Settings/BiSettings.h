// The BI client's settings record: the application id, the default configuration text, the configuration
// in force, the server addresses of the deployment and the client's folders.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "bianalytics/Settings/BiConfig.h"
#include "lang/DateTime.h"

namespace Orvalle::BiAnalytics {

class BiSettings {
 public:
  static constexpr std::int32_t Version = 1;
  // The resource name of the settings record.
  static constexpr const char* kResourceName = "BiAnalytics/BiSettings";

  // The resource "BiAnalytics/BiSettings": "_appId", "_defaultConfig" (the name of a text resource holding
  // the default configuration text), "EventsServerAddress" and "LookupServiceAddress" (empty: the local
  // service host). A missing record is an error line, an empty app id, the defaults in force and no default
  // text.
  static BiSettings Load();

  const std::optional<std::string>& AppId() const { return _appId; }
  const std::string& DefaultConfig() const { return _defaultConfig; }
  void SetDefaultConfig(std::string text) { _defaultConfig = std::move(text); }
  // The deployment's addresses, else the local service host's.
  std::string EventsServerAddress() const;
  std::string LookupServiceAddress() const;

  const std::optional<std::string>& SingleRequestUrl() const { return Config.SingleRequestUrl; }
  const std::optional<std::string>& BatchRequestUrl() const { return Config.BatchRequestUrl; }
  std::int32_t SessionTimeoutInSeconds() const { return Config.SessionTimeout; }
  const std::optional<std::string>& LocationRequestUrl() const { return Config.LocationRequestUrl; }
  std::int32_t LocationRequestTimeout() const { return Config.LocationRequestTimeout; }

  // Whether more whole seconds than the session time-out have passed since `lastTime` (UTC).
  bool IsSessionEnd(lang::DateTime lastTime) const;
  bool IsSessionEnd(std::int64_t sessionDurationSeconds) const;

  // Every member zero, empty or absent until the configuration service fills it.
  BiConfig Config;

  // The client's folders below the persistent data folder, each built on first use and kept while that folder
  // stays.
  struct FilePath {
    static constexpr const char* ModuleRootFolderName = "BI";
    static constexpr const char* CacheBucketFolderName = "CacheBucket";
    static constexpr const char* WordsSelectedFolderName = "WordsSelectedStates";
    static constexpr const char* TempFolderName = "Temp";
    static constexpr const char* EventsFolderName = "Events";
    static constexpr const char* EventsStorageBackupFolderName = "EventsBackups";

    static std::filesystem::path ApplicationPath();
    static const std::filesystem::path& EventsStorageFolderPath();
    static const std::filesystem::path& BiModuleTempFolderPath();
    static const std::filesystem::path& EventsStorageBackupFolderPath();
    static const std::filesystem::path& CacheBucketEventStorageFolderPath();
    static const std::filesystem::path& CacheBucketEventTempStoragePath();
    static const std::filesystem::path& CacheBucketEventBackupStoragePath();
    static const std::filesystem::path& WordsSelectedStoragePath();
  };

 private:
  std::optional<std::string> _appId;
  std::string _defaultConfig;
  std::string _eventsServerAddress;
  std::string _lookupServiceAddress;
};

}  // namespace Orvalle::BiAnalytics
