// Asks the custom settings server for per-user overrides of the remote-configuration defaults.
#pragma once

#include <string>
#include <string_view>

#include "core/RequestPostBase.h"

class CustomSettingsRequest : public RequestPostBase {
 public:
  // Stores what the request sends and marks it filled.
  void Fill(std::string url, std::string userId, std::string country, std::string language);
  // The server is trusted with the game's configuration, so only an https:// address or a loopback http://
  // one is sent to; any other fails at once with an error line and the error reactions.
  void Send() override;
  // After a successful answer: the JSON text of its "config" object when "msg" was "ok"; empty otherwise.
  const std::string& ConfigStringData() const { return _configStringData; }

  // An https:// address with a host, or http:// to 127.0.0.1, localhost or [::1].
  static bool IsTrustedAddress(std::string_view url);

 protected:
  // Empty: the request has no name of its own.
  std::string URL() const override { return {}; }
  void UnpackData() override;
  // A POST of {"user_id","country","language"} as compact JSON to the full address.
  engine::HttpRequest GetRequest() override;

 private:
  std::string _url;
  std::string _userId;
  std::string _country;
  std::string _language;
  std::string _configStringData;
};
