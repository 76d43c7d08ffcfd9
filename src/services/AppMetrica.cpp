// Stand-in for the AppMetrica client.
#include "services/AppMetrica.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/Log.h"
#include "engine/Process.h"
#include "services/RandomToken.h"
#include "services/ServiceCallLog.h"

namespace services {
namespace {

// Turns the analytics calls into service-call records and answers requests for the device id. The
// id comes from a scripted function if the run has one, else from a file in the folder set by
// KeepDeviceIdIn, else from memory. The script belongs to the current process run, while the
// folder and the id in memory are static and outlast it. KeepDeviceIdIn therefore has to come
// before the first request if that request is to be answered from the file.
constexpr std::string_view kService = "appmetrica";

struct AppMetricaState {
  std::function<AppMetrica::DeviceIdAnswer()> deviceId;
};

// 128 bits written as hexadecimal take 128 / 4 = 32 digits; capitals are refused.
bool IsDeviceId(std::string_view text) {
  return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Kept outside the process's runs, as the program's folders are.
struct DeviceIdHome {
  std::filesystem::path folder;
  std::string id;  // the id of a program run without a folder
};

DeviceIdHome& Home() {
  static DeviceIdHome home;
  return home;
}

// The folder's id: read back when the file holds one, else made from 128 random bits and written.
AppMetrica::DeviceIdAnswer FolderDeviceId() {
  DeviceIdHome& home = Home();
  // The id in memory is not carried over to a folder set later: from then on the file decides.
  if (home.folder.empty()) {
    if (home.id.empty()) {
      home.id = RandomToken();
    }
    return {home.id, {}};
  }
  const std::filesystem::path file = home.folder / AppMetrica::DeviceIdFileName;
  std::string id;
  // A missing file passes without a warning and leads to a new id; the warning is for a file whose
  // first line is not an id. The stream is closed at the end of this block, before the same file
  // is opened for writing.
  if (std::ifstream in(file); in) {
    std::getline(in, id);
    if (IsDeviceId(id)) {
      return {id, {}};
    }
    engine::Log::Warning("The AppMetrica device id file holds no id; a new one is made");
  }
  // The token has to have the form IsDeviceId accepts, or the next request would refuse the stored
  // line and make another id.
  id = RandomToken();
  std::ofstream out(file, std::ios::trunc);
  out << id << '\n';
  // If the file could not be opened, the stream has already failed here, and the answer carries
  // the error with an empty id.
  if (!out) {
    return {{}, "the device id could not be stored in " + file.string()};
  }
  return {id, {}};
}

}  // namespace

// The switch has no default, so a compiler that checks enum switches can point out a type added
// later; the last return covers a value outside the enum.
std::string_view AdTypeName(AppMetrica::AdType type) {
  switch (type) {
    case AppMetrica::AdType::Native:
      return "Native";
    case AppMetrica::AdType::Banner:
      return "Banner";
    case AppMetrica::AdType::Rewarded:
      return "Rewarded";
    case AppMetrica::AdType::Interstitial:
      return "Interstitial";
    case AppMetrica::AdType::Mrec:
      return "Mrec";
    case AppMetrica::AdType::Other:
      return "Other";
  }
  return "Other";
}

// The settings are recorded and not kept: with DataSendingEnabled false, later reports are still
// logged.
void AppMetrica::Activate(const Config& config) {
  ServiceCallLog::Instance().Record(kService, "Activate",
                                    {{"apiKey", config.ApiKey},
                                     {"crashReporting", config.CrashReporting},
                                     {"sessionTimeout", int64_t{config.SessionTimeout}},
                                     {"locationTracking", config.LocationTracking},
                                     {"logs", config.Logs},
                                     {"firstActivationAsUpdate", config.FirstActivationAsUpdate},
                                     {"dataSendingEnabled", config.DataSendingEnabled}});
}

void AppMetrica::SetUserProfileID(std::string_view id) {
  ServiceCallLog::Instance().Record(kService, "SetUserProfileID", {{"id", std::string(id)}});
}

void AppMetrica::ReportEvent(std::string_view name) {
  ServiceCallLog::Instance().Record(kService, "ReportEvent", {{"event", std::string(name)}});
}

// The JSON text goes in as the record's payload, beside the arguments, and is not parsed or
// checked here.
void AppMetrica::ReportEvent(std::string_view name, std::string_view json) {
  ServiceCallLog::Instance().Record(kService, "ReportEvent", {{"event", std::string(name)}},
                                    std::string(json));
}

// Attributes with the same name are passed on as separate arguments, and an empty list still makes
// a record.
void AppMetrica::ReportUserProfile(const std::vector<std::pair<std::string, std::string>>& textAttributes) {
  std::vector<CallArgument> arguments;
  for (const auto& [name, value] : textAttributes) {
    arguments.push_back({name, value});
  }
  ServiceCallLog::Instance().Record(kService, "ReportUserProfile", std::move(arguments));
}

void AppMetrica::ReportAdRevenue(const AdRevenue& revenue) {
  ServiceCallLog::Instance().Record(kService, "ReportAdRevenue",
                                    {{"amount", revenue.AdRevenueAmount},
                                     {"currency", revenue.Currency},
                                     {"adNetwork", revenue.AdNetwork},
                                     {"adUnitId", revenue.AdUnitId},
                                     {"adPlacementName", revenue.AdPlacementName},
                                     {"adType", std::string(AdTypeName(revenue.Type))}});
}

void AppMetrica::ReportExternalAttribution(std::string_view source, std::string_view data) {
  ServiceCallLog::Instance().Record(kService, "ReportExternalAttribution", {{"source", std::string(source)}},
                                    std::string(data));
}

void AppMetrica::RequestAppMetricaDeviceID(const std::function<void(const DeviceIdAnswer&)>& onAnswer) {
  const AppMetricaState& state = engine::Process::Current().State<AppMetricaState>();
  // With a script set, the folder is neither read nor written. Without one, the id is made and
  // stored even when onAnswer is null.
  const DeviceIdAnswer answer = state.deviceId ? state.deviceId() : FolderDeviceId();
  ServiceCallLog::Instance().Record(kService, "RequestAppMetricaDeviceID",
                                    {{"id", answer.id}, {"error", answer.error}});
  // The handler runs before this call returns, and after the record, so calls it makes itself come
  // later in the log.
  if (onAnswer) {
    onAnswer(answer);
  }
}

void AppMetrica::KeepDeviceIdIn(const std::filesystem::path& folder) {
  // An empty path returns to the id in memory.
  Home().folder = folder;
}

void AppMetrica::ScriptDeviceId(std::function<DeviceIdAnswer()> answer) {
  engine::Process::Current().State<AppMetricaState>().deviceId = std::move(answer);
}

}  // namespace services
