// Loading the settings record, the session test and the client's folders.
#include "bianalytics/Settings/BiSettings.h"

#include "core/Console.h"
#include "engine/Paths.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "services/local/LocalEndpoints.h"

namespace Orvalle::BiAnalytics {
namespace {

// Reads the client's settings record from the engine's resources, decides whether a pause ends a
// session and builds the client's folder paths. Load normally leaves Config unfilled for the
// configuration service; only when the record is missing does it put the defaults in force itself.
// The session tests read Config when called, so a newly merged time-out counts at once. The folder
// getters share one caching helper, each with its own static entry.
std::string Text(const nlohmann::json& record, const char* member) {
  auto found = record.find(member);
  return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Built on first use from the persistent data folder, then kept while that folder stays the same (a test
// that moves it gets new folders).
struct KeptPath {
  // The data folder that `path` was built on; once the current folder differs, the kept path is
  // stale.
  std::filesystem::path root;
  std::optional<std::filesystem::path> path;
};

// With the root "/data" and the folders "BI", "CacheBucket" and "Temp" the result is
// "/data/BI/CacheBucket/Temp"; nothing is created on disk. The reference points into the caller's
// static entry, so its value changes in place when the data folder moves.
const std::filesystem::path& Kept(KeptPath& kept, std::initializer_list<const char*> folders) {
  std::filesystem::path root = BiSettings::FilePath::ApplicationPath();
  if (!kept.path || kept.root != root) {
    kept.path = root;
    for (const char* folder : folders) {
      *kept.path /= folder;
    }
    kept.root = std::move(root);
  }
  return *kept.path;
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
    // Both stored addresses are still empty at this point, so the defaults are built on the local
    // service host.
    settings.Config = BiConfig::GetDefault(settings.EventsServerAddress(), settings.LookupServiceAddress());
    return settings;
  }
  // A record without a textual "_appId" leaves the id absent, unlike the empty id set for a
  // missing record.
  if (auto appId = record->find("_appId"); appId != record->end() && appId->is_string()) {
    settings._appId = appId->get<std::string>();
  }
  settings._eventsServerAddress = Text(*record, "EventsServerAddress");
  settings._lookupServiceAddress = Text(*record, "LookupServiceAddress");
  const std::string defaultConfig = Text(*record, "_defaultConfig");
  // An empty name skips the lookup and ends in the same error line as a text that was not found.
  // The default text then stays empty, which makes the configuration service skip it.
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

// The division drops the fraction: with a time-out of 600, a pause of 600.9 seconds counts as 600
// and the session goes on, while 601 ends it. A `lastTime` ahead of the clock gives a negative
// pause, which does not exceed a time-out of zero or more.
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

// Each getter needs its own static entry: Kept compares only the root, not the folder names, so a
// shared entry would return whichever folder was built first.
const std::filesystem::path& BiSettings::FilePath::EventsStorageFolderPath() {
  static KeptPath path;
  return Kept(path, {ModuleRootFolderName, EventsFolderName});
}

const std::filesystem::path& BiSettings::FilePath::BiModuleTempFolderPath() {
  static KeptPath path;
  return Kept(path, {ModuleRootFolderName, TempFolderName});
}

const std::filesystem::path& BiSettings::FilePath::EventsStorageBackupFolderPath() {
  static KeptPath path;
  return Kept(path, {ModuleRootFolderName, EventsStorageBackupFolderName});
}

const std::filesystem::path& BiSettings::FilePath::CacheBucketEventStorageFolderPath() {
  static KeptPath path;
  return Kept(path, {ModuleRootFolderName, CacheBucketFolderName, EventsFolderName});
}

const std::filesystem::path& BiSettings::FilePath::CacheBucketEventTempStoragePath() {
  static KeptPath path;
  return Kept(path, {ModuleRootFolderName, CacheBucketFolderName, TempFolderName});
}

const std::filesystem::path& BiSettings::FilePath::CacheBucketEventBackupStoragePath() {
  static KeptPath path;
  return Kept(path, {ModuleRootFolderName, CacheBucketFolderName, EventsStorageBackupFolderName});
}

const std::filesystem::path& BiSettings::FilePath::WordsSelectedStoragePath() {
  static KeptPath path;
  return Kept(path, {ModuleRootFolderName, WordsSelectedFolderName});
}

}  // namespace Orvalle::BiAnalytics
