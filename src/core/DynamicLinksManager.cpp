// Dynamic links: the query of each received link, checked and handed on.
#include "core/DynamicLinksManager.h"

#include <cstdio>
#include <optional>

#include "core/Console.h"
#include "engine/Process.h"
#include "engine/Waits.h"
#include "services/FirebaseDynamicLinks.h"

namespace {

constexpr double kInitializedAfterSeconds = 1.0;

struct LinksStatics {
  engine::Event<const std::string&, QV::MessageType> onDynamicLinkProcessed;
  DynamicLinksManager* instance = nullptr;
};

LinksStatics& Statics() {
  return engine::Process::Current().State<LinksStatics>();
}

// A link's text as a log line may show it: control characters become \xHH, so no link can forge log lines.
std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      out += hex;
    } else {
      out += c;
    }
  }
  return out;
}

// The query of an absolute address, with its '?' ("" when it has none); none for a text that is no address.
std::optional<std::string> QueryOf(const std::string& url) {
  const std::size_t scheme = url.find("://");
  if (scheme == std::string::npos || scheme == 0) {
    return std::nullopt;
  }
  const std::size_t fragment = url.find('#');
  const std::string beforeFragment = url.substr(0, fragment);
  const std::size_t query = beforeFragment.find('?', scheme + 3);
  return query == std::string::npos ? std::string() : beforeFragment.substr(query);
}

}  // namespace

engine::Event<const std::string&, QV::MessageType>& DynamicLinksManager::OnDynamicLinkProcessed() {
  return Statics().onDynamicLinkProcessed;
}

DynamicLinksManager* DynamicLinksManager::Instance() {
  return Statics().instance;
}

void DynamicLinksManager::Awake() {
  Statics().instance = this;
}

void DynamicLinksManager::OnDestroy() {
  if (Statics().instance == this) {
    Statics().instance = nullptr;
  }
}

void DynamicLinksManager::Initialize(services::DependencyStatus status) {
  // The start-up order stays visible in the log.
  Debugging::Console::Log("DynamicLinksManager. Initialize: " +
                          std::string(services::DependencyStatusName(status)));
  services::FirebaseDynamicLinks::DynamicLinkReceived().Subscribe(
      *this, [this](const std::string& url) { OnDynamicLink(url); });
  StartCoroutine(MarkInitialized());
}

engine::Routine DynamicLinksManager::MarkInitialized() {
  co_await engine::WaitForSeconds(kInitializedAfterSeconds);
  _isInitialized = true;
}

void DynamicLinksManager::OnDynamicLink(const std::string& url) {
  const std::optional<std::string> query = QueryOf(url);
  if (!query) {
    Debugging::Console::LogWarning("Received a dynamic link that is no address, dropped: " + Escaped(url));
    return;
  }
  Debugging::Console::Log("Received dynamic link " + Escaped(*query));
  if (query->empty()) {
    return;
  }
  _link = query->substr(query->find_first_not_of('?') == std::string::npos ? query->size()
                                                                           : query->find_first_not_of('?'));
  _messageType = _isInitialized ? QV::MessageType::DEEPLINK_BACKGROUND : QV::MessageType::DEEPLINK_NOTRUNNING;
  OnDynamicLinkProcessed().InvokeLoggingErrors(_link, _messageType);
}
