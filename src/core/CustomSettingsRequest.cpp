// Asks the custom settings server for per-user overrides of the remote-configuration defaults.
#include "core/CustomSettingsRequest.h"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/Console.h"
#include "engine/Json.h"

namespace {

// Checks the server address, posts the user's details as JSON and keeps the "config" object of a
// good answer as text. Fill comes first, then Send, which turns away an unacceptable address
// before the base class sends anything; UnpackData later reads the result. The address check rests
// on HostOf, which cuts the host out of the text after the scheme.
char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) {
    return false;
  }
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    // Only the text is lowered, so the prefix must be given in lower case.
    if (AsciiLower(text[i]) != prefix[i]) {
      return false;
    }
  }
  return true;
}

// The host of an address without its scheme: what stands before the path, after any user information,
// without the port.
std::string HostOf(std::string_view rest) {
  // The path is cut off first, so an "@" or ":" in it cannot be mistaken for part of the host. For
  // example, "user:pw@LocalHost:8080/a" gives "localhost".
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (auto at = authority.rfind('@'); at != std::string_view::npos) {
    authority.remove_prefix(at + 1);
  }
  // A bracketed IPv6 host contains colons, so it ends at "]" and not at the first colon. Without a
  // closing bracket the result is empty, which IsTrustedAddress rejects.
  if (!authority.empty() && authority.front() == '[') {
    auto close = authority.find(']');
    return close == std::string_view::npos ? std::string() : std::string(authority.substr(0, close + 1));
  }
  std::string host(authority.substr(0, authority.find(':')));
  for (char& c : host) {
    c = AsciiLower(c);
  }
  return host;
}

std::string CompactJson(const nlohmann::ordered_json& json) {
  // Invalid UTF-8 from outside is replaced rather than thrown on.
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

void CustomSettingsRequest::Fill(std::string url, std::string userId, std::string country,
                                 std::string language) {
  _url = std::move(url);
  _userId = std::move(userId);
  _country = std::move(country);
  _language = std::move(language);
  _formFilled = true;
}

void CustomSettingsRequest::Send() {
  // An unfilled request has no address to judge and goes straight to the base class.
  if (_formFilled && !IsTrustedAddress(_url)) {
    Refuse(
        "Custom settings server " + RedactedAddress(_url) +
        " refused: only an https:// address or a loopback http:// address is trusted with the configuration");
    return;
  }
  RequestPostBase::Send();
}

bool CustomSettingsRequest::IsTrustedAddress(std::string_view url) {
  if (StartsWithIgnoringCase(url, "https://")) {
    return !HostOf(url.substr(8)).empty();
  }
  if (StartsWithIgnoringCase(url, "http://")) {
    const std::string host = HostOf(url.substr(7));
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
  }
  return false;
}

engine::HttpRequest CustomSettingsRequest::GetRequest() {
  // The ordered JSON type keeps the members in the order written here.
  const nlohmann::ordered_json body = {{"user_id", _userId}, {"country", _country}, {"language", _language}};
  return {.method = engine::HttpMethod::Post,
          .url = _url,
          .headers = {{"Content-Type", "application/json"}},
          .body = CompactJson(body),
          .timeoutSeconds = kTimeoutSeconds};
}

void CustomSettingsRequest::UnpackData() {
  std::string reason;
  std::optional<nlohmann::ordered_json> answer = engine::ParseOrderedJson(RequestResult(), &reason);
  if (!answer) {
    Debugging::Console::LogWarning("The custom settings answer is malformed (" + reason +
                                   "); the defaults stay");
    return;
  }
  if (!answer->is_object()) {
    return;
  }
  auto msg = answer->find("msg");
  auto config = answer->find("config");
  // The type tests come before the reads, since get throws on a "msg" that is not a string. Any
  // other answer leaves the stored text as it was.
  if (msg != answer->end() && msg->is_string() && msg->get<std::string>() == "ok" &&
      config != answer->end() && config->is_object()) {
    _configStringData = CompactJson(*config);
  }
}
