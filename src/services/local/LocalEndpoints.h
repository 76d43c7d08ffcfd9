// Where the game finds the local service host in this run: empty until the program or a test starts one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace services {

class LocalEndpoints {
 public:
  static constexpr std::string_view kCustomSettingsPath = "/custom_settings";
  // The time endpoint: the server clock fills its address template's {0} with "getTime".
  static constexpr std::string_view kTimePath = "/getTime";
  // The connectivity checks: kConnectivityCheckPath + 1 to kConnectivityCheckCount, each answering 204.
  static constexpr std::string_view kConnectivityCheckPath = "/connectivity/";
  static constexpr int kConnectivityCheckCount = 5;
  // The sample promotion pictures, kPromoPath + "<name>.png", from the data files' promo/ folder.
  static constexpr std::string_view kPromoPath = "/promo/";

  // "http://127.0.0.1:<port>" of the running host; an empty text forgets it.
  static void SetBaseUrl(std::string url);
  // The running host's base address, or "" when none runs in this run.
  static std::string BaseUrl();
  // The host's custom settings address, or "" when none runs.
  static std::string CustomSettingsUrl();
  // The host's connectivity-check addresses in order, or none when no host runs.
  static std::vector<std::string> ConnectivityCheckUrls();
  // The host's address of the sample promotion picture `name` (e.g. "quiz.png"), or "" when none runs.
  static std::string PromoPictureUrl(std::string_view name);
};

}  // namespace services
