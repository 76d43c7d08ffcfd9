// Loading the settings record, the session test and the client's folders.
#include "bianalytics/Settings/BiSettings.h"

#include "core/Console.h"
#include "engine/Paths.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "services/local/LocalEndpoints.h"

namespace Orvalle::BiAnalytics {
namespace {

std::string Text(const nlohmann::json& record, const char* member) {
  auto found = record.find(member);
  return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Built on first use from the persistent data folder, then kept for the process.
const std::filesystem::path& Kept(std::optional<std::filesystem::path>& path,
                                  std::initializer_list<const char*> folders) {
  if (!path) {
    path = BiSettings::FilePath::ApplicationPath();
    for (const char* folder : folders) {
      *path /= folder;
    }
  }
  return *path;
}

}  // namespace

BiSettings BiSettings::Load() {
  BiSettings settings;
  std::shared_ptr<const nlohmann::json> record = engine::Resources::Load(kResourceName);
  if (!record || !record->is_object()) {
    Debugging::Console::LogError(
        std::string("The BI settings record ") + kResourceName +
        " is missing: the client runs with an empty app id, on the default configuration");
    settings._appId = "";
    settings.Config = BiConfig::GetDefault(settings.EventsServerAddress(), settings.LookupServiceAddress());
    return settings;
  }
  if (auto appId = record->find("_appId"); appId != record->end() && appId->is_string()) {
    settings._appId = appId->get<std::string>();
  }
  settings._eventsServerAddress = Text(*record, "EventsServerAddress");
  settings._lookupServiceAddress = Text(*record, "LookupServiceAddress");
  const std::string defaultConfig = Text(*record, "_defaultConfig");
  if (std::shared_ptr<const std::string> text =
          defaultConfig.empty() ? nullptr : engine::Resources::LoadText(defaultConfig)) {
    settings._defaultConfig = *text;
  } else {
    Debugging::Console::LogError("The BI default configuration \"" + defaultConfig + "\" is missing");
  }
  return settings;
}

std::string BiSettings::EventsServerAddress() const {
  return _eventsServerAddress.empty() ? services::LocalEndpoints::BaseUrl() : _eventsServerAddress;
}

std::string BiSettings::LookupServiceAddress() const {
  return _lookupServiceAddress.empty() ? services::LocalEndpoints::BaseUrl() : _lookupServiceAddress;
}

bool BiSettings::IsSessionEnd(lang::DateTime lastTime) const {
  const std::int64_t elapsedTicks = engine::Time::GetClock().UtcTicks() - lastTime.Ticks();
  return Config.SessionTimeout < elapsedTicks / lang::TimeSpan::TicksPerSecond;
}

bool BiSettings::IsSessionEnd(std::int64_t sessionDurationSeconds) const {
  return Config.SessionTimeout < sessionDurationSeconds;
}

std::filesystem::path BiSettings::FilePath::ApplicationPath() {
  return engine::Paths::UserDir();
}

const std::filesystem::path& BiSettings::FilePath::EventsStorageFolderPath() {
  static std::optional<std::filesystem::path> path;
  return Kept(path, {ModuleRootFolderName, EventsFolderName});
}

const std::filesystem::path& BiSettings::FilePath::BiModuleTempFolderPath() {
  static std::optional<std::filesystem::path> path;
  return Kept(path, {ModuleRootFolderName, TempFolderName});
}

const std::filesystem::path& BiSettings::FilePath::EventsStorageBackupFolderPath() {
  static std::optional<std::filesystem::path> path;
  return Kept(path, {ModuleRootFolderName, EventsStorageBackupFolderName});
}

const std::filesystem::path& BiSettings::FilePath::CacheBucketEventStorageFolderPath() {
  static std::optional<std::filesystem::path> path;
  return Kept(path, {ModuleRootFolderName, CacheBucketFolderName, EventsFolderName});
}

const std::filesystem::path& BiSettings::FilePath::CacheBucketEventTempStoragePath() {
  static std::optional<std::filesystem::path> path;
  return Kept(path, {ModuleRootFolderName, CacheBucketFolderName, TempFolderName});
}

const std::filesystem::path& BiSettings::FilePath::CacheBucketEventBackupStoragePath() {
  static std::optional<std::filesystem::path> path;
  return Kept(path, {ModuleRootFolderName, CacheBucketFolderName, EventsStorageBackupFolderName});
}

const std::filesystem::path& BiSettings::FilePath::WordsSelectedStoragePath() {
  static std::optional<std::filesystem::path> path;
  return Kept(path, {ModuleRootFolderName, WordsSelectedFolderName});
}

}  // namespace Orvalle::BiAnalytics
