// Where the game finds the local service host in this run: empty until the program or a test starts one.
#pragma once

#include <string>
#include <string_view>

namespace services {

class LocalEndpoints {
 public:
  static constexpr std::string_view kCustomSettingsPath = "/custom_settings";

  // "http://127.0.0.1:<port>" of the running host; an empty text forgets it.
  static void SetBaseUrl(std::string url);
  // The running host's base address, or "" when none runs in this run.
  static std::string BaseUrl();
  // The host's custom settings address, or "" when none runs.
  static std::string CustomSettingsUrl();
};

}  // namespace services
