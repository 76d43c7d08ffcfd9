// Where the game finds the local service host in this run: empty until the program or a test starts one.
#include "services/local/LocalEndpoints.h"

#include <utility>

#include "engine/Process.h"

namespace services {
namespace {

// Keeps one base address in the current Process's state and builds the other addresses from it on
// each call, so a change shows at once. While it is empty, the builders return an empty text or
// list, not a bare path.
struct LocalEndpointsState {
  std::string baseUrl;
};

LocalEndpointsState& State() {
  return engine::Process::Current().State<LocalEndpointsState>();
}

}  // namespace

void LocalEndpoints::SetBaseUrl(std::string url) {
  State().baseUrl = std::move(url);
}

std::string LocalEndpoints::BaseUrl() {
  return State().baseUrl;
}

std::string LocalEndpoints::CustomSettingsUrl() {
  const std::string& base = State().baseUrl;
  return base.empty() ? std::string() : base + std::string(kCustomSettingsPath);
}

std::vector<std::string> LocalEndpoints::ConnectivityCheckUrls() {
  const std::string& base = State().baseUrl;
  std::vector<std::string> urls;
  if (!base.empty()) {
    for (int i = 1; i <= kConnectivityCheckCount; ++i) {
      // Gives base + "/connectivity/1" up to "/connectivity/5", the paths LocalServiceHost
      // registers. The base must have no trailing slash, as the path brings its own.
      urls.push_back(base + std::string(kConnectivityCheckPath) + std::to_string(i));
    }
  }
  return urls;
}

std::string LocalEndpoints::PromoPictureUrl(std::string_view name) {
  const std::string& base = State().baseUrl;
  return base.empty() ? std::string() : base + std::string(kPromoPath) + std::string(name);
}

}  // namespace services
