// The country lookup.
#include "bianalytics/Location/LocationDeterminer.h"

#include <stdexcept>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "engine/Http.h"
#include "engine/Json.h"
#include "engine/Process.h"
#include "engine/SystemInfo.h"

namespace Orvalle::BiAnalytics {

// Fetches a country text over HTTP and keeps it in state that belongs to the current process, so
// determiners share one answer. A call looks at the shared value first and goes to the network
// only while that value is "Unknown". A usable answer replaces it; a failed request or an unusable
// answer leaves it as it was. Constructing a determiner resets the shared value for the others
// too.
LocationDeterminer::LocationDeterminer(std::shared_ptr<DataStorage::IInternalLogger> logger)
    : _logger(DataStorage::Required(std::move(logger), "logger")) {
  SharedLocationInfo() = LocationInfo::GetUnknown();
}

LocationInfo& LocationDeterminer::SharedLocationInfo() {
  return engine::Process::Current().State<LocationInfo>();
}

engine::Task<std::string> LocationDeterminer::DetermineUserLocation(std::string url, int timeout) {
  // Once a country is held, the URL and the timeout are ignored: with "DE" stored, the call
  // returns "DE" and sends nothing.
  if (!SharedLocationInfo().IsUnknown()) {
    co_return SharedLocationInfo().country;
  }
  co_return co_await GetUserLocation(std::move(url), timeout);
}

engine::Task<std::string> LocationDeterminer::GetUserLocation(std::string url, int timeout) {
  // Overlapping calls are not joined here; CountryCodeProperty keeps its own lookups to one at a
  // time.
  const engine::HttpResponse response = co_await engine::Http::Get(std::move(url), timeout);
  std::string failure = response.error;
  // A transport error takes precedence over the status. Without one, 404 becomes "HTTP 404", while
  // 204 goes on to the parser and fails there if its body is empty.
  if (failure.empty() && response.responseCode >= 400) {
    failure = "HTTP " + std::to_string(response.responseCode);
  }
  if (failure.empty()) {
    std::string reason;
    const std::optional<nlohmann::json> answer =
        engine::ParseJson(response.body, &reason, engine::kConfigJsonLimits);
    // Only an object with a text "country" is an answer; its other members are ignored.
    if (answer && answer->is_object() && answer->contains("country") && answer->at("country").is_string()) {
      SharedLocationInfo().country = answer->at("country").get<std::string>();
      co_return SharedLocationInfo().country;
    }
    failure = "the answer is no JSON object with a text \"country\"" +
              (reason.empty() ? std::string() : " (" + reason + ")");
  }
  // A failure while the device has no network is not logged, so being offline does not fill the
  // log.
  if (engine::SystemInfo::InternetReachability() != engine::NetworkReachability::NotReachable) {
    _logger->Log(DataStorage::LogTag::System, "Location request was error");
    // The exception is built without being thrown, so the logger gets it and the coroutine still
    // runs on to its normal result.
    _logger->LogException(std::make_exception_ptr(std::runtime_error(failure)));
  }
  co_return SharedLocationInfo().country;
}

}  // namespace Orvalle::BiAnalytics
