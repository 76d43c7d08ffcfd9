// Stand-in for the AppsFlyer client.
#include "services/AppsFlyer.h"

#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Process.h"
#include "services/DelayedAnswers.h"
#include "services/ServiceCallLog.h"

namespace services {
namespace {

// Records the client's calls in the service-call log and keeps the little state later calls depend
// on, held per engine process. initSDK stores the listener, setCustomerUserId the text that
// startSDK builds the client's id from, and UseLocal the switch that lets startSDK answer, so
// these come before startSDK. A local start reads the sample file and queues its text; a later
// frame hands it to the listener and then raises the request response.
constexpr std::string_view kService = "appsflyer";
constexpr double kLocalAnswerSeconds = 1.0;
constexpr int kLocalResponseCode = 200;

// The listener is borrowed, not owned: whoever passed it must call RemoveListener before
// destroying it, or a delayed answer would reach a dead object.
struct AppsFlyerState {
  IAppsFlyerConversionData* listener = nullptr;
  std::string customerUserId;
  std::string appsFlyerId;
  bool local = false;
  engine::Event<int> requestResponse;
  engine::Event<int> inAppResponse;
  // Made on the first local start that has data, because its callback AnswerLocally is defined
  // further down and itself needs this state.
  std::unique_ptr<DelayedAnswers<std::string>> answers;
};

AppsFlyerState& State() {
  return engine::Process::Current().State<AppsFlyerState>();
}

void Append(std::vector<CallArgument>& arguments, const AppsFlyer::Values& values) {
  for (const auto& [name, value] : values) {
    arguments.push_back({name, value});
  }
}

void Record(std::string_view operation, std::vector<CallArgument> arguments = {}) {
  ServiceCallLog::Instance().Record(kService, operation, std::move(arguments));
}

// The sample file's text, or nothing when it is missing or cannot be read as a JSON object.
std::optional<std::string> LocalConversionData() {
  const std::filesystem::path dir = engine::Paths::UserDir();
  std::error_code error;
  // The error_code overload does not throw. A missing file returns silently since the sample is
  // optional; only a file that is there but unusable gets a warning.
  if (!std::filesystem::exists(dir / AppsFlyer::kLocalConversionDataFile, error)) {
    return std::nullopt;
  }
  std::optional<std::string> text = engine::Paths::ReadText(dir, AppsFlyer::kLocalConversionDataFile);
  // The parse is only a check and its result is dropped: the listener gets the raw text. A text
  // above the parser's 64 KiB bound ends here too.
  if (!text || !AppsFlyer::CallbackStringToDictionary(*text)) {
    engine::Log::Warning(std::string(AppsFlyer::kLocalConversionDataFile) +
                         " is not a readable JSON object; no conversion data arrives");
    return std::nullopt;
  }
  return text;
}

// Called by DelayedAnswers at the input stage of a frame. The listener is looked up now, not when
// the answer was queued, so one removed during the wait is skipped while the response event is
// still raised.
void AnswerLocally(std::string& conversionData) {
  AppsFlyerState& state = State();
  Record("conversionDataDelivered", {{"length", static_cast<int64_t>(conversionData.size())}});
  if (state.listener != nullptr) {
    state.listener->onConversionDataSuccess(conversionData);
  }
  state.requestResponse.Invoke(kLocalResponseCode);
}

}  // namespace

void AppsFlyer::setIsDebug(bool isDebug) {
  Record("setIsDebug", {{"isDebug", isDebug}});
}

void AppsFlyer::initSDK(std::string_view devKey, std::string_view appId, IAppsFlyerConversionData* listener) {
  // A second call replaces the earlier listener, and nullptr clears it. The log notes only whether
  // there was one.
  State().listener = listener;
  Record("initSDK",
         {{"devKey", std::string(devKey)}, {"appId", std::string(appId)}, {"listener", listener != nullptr}});
}

void AppsFlyer::enableTCFDataCollection(bool enable) {
  Record("enableTCFDataCollection", {{"enable", enable}});
}

// An unanswered consent question is left out of the record, which keeps it distinct from an
// explicit false. ForNonGDPRUser therefore records just isUserSubjectToGDPR.
void AppsFlyer::setConsentData(const AppsFlyerConsent& consent) {
  std::vector<CallArgument> arguments{{"isUserSubjectToGDPR", consent.isUserSubjectToGDPR}};
  if (consent.hasConsentForDataUsage) {
    arguments.push_back({"hasConsentForDataUsage", *consent.hasConsentForDataUsage});
  }
  if (consent.hasConsentForAdsPersonalization) {
    arguments.push_back({"hasConsentForAdsPersonalization", *consent.hasConsentForAdsPersonalization});
  }
  Record("setConsentData", std::move(arguments));
}

void AppsFlyer::setCustomerUserId(std::string_view id) {
  State().customerUserId = std::string(id);
  Record("setCustomerUserId", {{"id", std::string(id)}});
}

void AppsFlyer::startSDK() {
  AppsFlyerState& state = State();
  Record("startSDK");
  // The id is fixed at this moment: customer id "42" gives "sim-42", and with none set it is plain
  // "sim-". A customer id set later does not change it until the next start.
  SetAppsFlyerId("sim-" + state.customerUserId);
  if (!state.local) {
    return;
  }
  if (std::optional<std::string> data = LocalConversionData()) {
    // Later starts reuse the queue, and each local start with readable data adds one more
    // delivery.
    if (!state.answers) {
      state.answers = std::make_unique<DelayedAnswers<std::string>>(AnswerLocally);
    }
    state.answers->AddAfterSeconds(std::move(*data), kLocalAnswerSeconds);
  }
}

void AppsFlyer::AFLog(std::string_view methodName, std::string_view text) {
  Record("AFLog", {{"method", std::string(methodName)}, {"text", std::string(text)}});
}

// Turns {"a":null,"b":"x","c":5,"d":[1,2]} into a without text, b as x, c as 5 and d as [1,2]. The
// result is a map, so members come out sorted by name, not in file order.
std::optional<AppsFlyer::CallbackValues> AppsFlyer::CallbackStringToDictionary(std::string_view text) {
  // Checked before parsing, so an oversized text costs no parse; exactly 65536 bytes still passes.
  if (text.size() > kLargestCallbackText) {
    return std::nullopt;
  }
  engine::JsonLimits limits;
  limits.maxBytes = kLargestCallbackText;
  const std::optional<nlohmann::ordered_json> json = engine::ParseOrderedJson(text, nullptr, limits);
  if (!json || !json->is_object()) {
    return std::nullopt;
  }
  CallbackValues values;
  for (const auto& [name, value] : json->items()) {
    if (value.is_null()) {
      values[name] = std::nullopt;
    } else if (value.is_string()) {
      // Taken as a plain string because dump() would put quotes around it and escape its content.
      values[name] = value.get<std::string>();
    } else {
      values[name] = value.dump();
    }
  }
  return values;
}

engine::Event<int>& AppsFlyer::OnRequestResponse() {
  return State().requestResponse;
}

engine::Event<int>& AppsFlyer::OnInAppResponse() {
  return State().inAppResponse;
}

IAppsFlyerConversionData* AppsFlyer::Listener() {
  return State().listener;
}

void AppsFlyer::RemoveListener(const IAppsFlyerConversionData* listener) {
  AppsFlyerState& state = State();
  // Compared first so that an old listener going away does not unhook a newer one that replaced
  // it.
  if (state.listener == listener) {
    state.listener = nullptr;
  }
}

void AppsFlyer::UseLocal() {
  // Read only by startSDK, so setting it after the start has no effect on that start.
  State().local = true;
}

void AppsFlyer::SendEvent(std::string_view name, const Values& values) {
  // The event name goes first and the values keep their order; a name that occurs twice is
  // recorded twice.
  std::vector<CallArgument> arguments{{"event", std::string(name)}};
  Append(arguments, values);
  Record("sendEvent", std::move(arguments));
}

void AppsFlyer::LogAdRevenue(const AdRevenueData& data, const Values& additionalParameters) {
  std::vector<CallArgument> arguments{{"monetizationNetwork", data.MonetizationNetwork},
                                      {"mediationNetwork", data.MediationNetwork},
                                      {"currency", data.CurrencyIso4217Code},
                                      {"revenue", data.EventRevenue}};
  Append(arguments, additionalParameters);
  Record("logAdRevenue", std::move(arguments));
}

std::string AppsFlyer::GetAppsFlyerId() {
  const std::string id = State().appsFlyerId;
  // Reading the id leaves a record as well, with an empty id before the first start.
  Record("getAppsFlyerId", {{"id", id}});
  return id;
}

void AppsFlyer::SetAppsFlyerId(std::string_view id) {
  // Not recorded. startSDK also writes through here, so a value set before the start is
  // overwritten by it.
  State().appsFlyerId = std::string(id);
}

}  // namespace services
