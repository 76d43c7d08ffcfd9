// Stand-in for the store's install referrer library.
#include "services/InstallReferrer.h"

#include <filesystem>
#include <optional>
#include <thread>
#include <utility>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Process.h"
#include "services/ServiceCallLog.h"

namespace services {
namespace {

// Plays the store's side of a referrer lookup from a script kept in the current process's state:
// build a client, start a connection, answer its listener, then hand out the details and their
// text. Build, connection and details each take the script afresh through CurrentScript, which in
// local mode derives it from the user folder's sample file instead of the scripted one. Scripted
// failures surface as AndroidJavaException, thrown after the attempted call has been recorded.
constexpr std::string_view kService = "android_install_referrer";
// A referrer is a short query text; a longer sample is no referrer.
constexpr std::size_t kLargestReferrer = 4096;

struct InstallReferrerState {
  InstallReferrerClient::Script script;
  // Takes precedence over script and is not cleared here, so a script set after UseLocal is stored
  // but not used.
  bool local = false;
};

InstallReferrerState& State() {
  return engine::Process::Current().State<InstallReferrerState>();
}

void Record(std::string_view operation, std::vector<CallArgument> arguments = {}) {
  ServiceCallLog::Instance().Record(kService, operation, std::move(arguments));
}

// The sample referrer without its line ending, or nothing when it is missing or unreadable.
std::optional<std::string> LocalReferrer() {
  const std::filesystem::path dir = engine::Paths::UserDir();
  // With an error code passed in, a failing check yields false instead of throwing, so it counts
  // as a missing file.
  std::error_code error;
  if (!std::filesystem::exists(dir / InstallReferrerClient::kLocalReferrerFile, error)) {
    return std::nullopt;
  }
  std::optional<std::string> text = engine::Paths::ReadText(dir, InstallReferrerClient::kLocalReferrerFile);
  // A present but unusable file is worth a warning, while a missing one stays silent. The size is
  // checked before the line ending goes: 4096 characters plus a newline make 4097 and are refused.
  if (!text || text->size() > kLargestReferrer || text->find('\0') != std::string::npos) {
    engine::Log::Warning(std::string(InstallReferrerClient::kLocalReferrerFile) +
                         " cannot be read as a referrer; the store answers as absent");
    return std::nullopt;
  }
  // Strips every trailing CR and LF, so "abc\r\n" gives "abc". A file of line endings alone
  // becomes an empty referrer, which still answers OK.
  while (!text->empty() && (text->back() == '\n' || text->back() == '\r')) {
    text->pop_back();
  }
  return text;
}

InstallReferrerClient::Script CurrentScript() {
  const InstallReferrerState& state = State();
  if (!state.local) {
    return state.script;
  }
  InstallReferrerClient::Script script;
  if (std::optional<std::string> referrer = LocalReferrer()) {
    script.responseCode = InstallReferrerClient::OK;
    script.referrer = std::move(*referrer);
  }
  return script;
}

}  // namespace

std::string ReferrerDetails::getInstallReferrer() const {
  Record("ReferrerDetails.getInstallReferrer", {{"failed", fails_}});
  if (fails_) {
    throw AndroidJavaException("java.lang.RuntimeException: the referrer details cannot be read");
  }
  return referrer_;
}

void ReferrerDetails::Dispose() {
  Record("ReferrerDetails.Dispose");
}

std::shared_ptr<InstallReferrerClient> InstallReferrerClient::Build() {
  Record("newBuilder", {{"class", std::string(ClassName)}, {"activity", std::string("currentActivity")}});
  if (CurrentScript().buildFails) {
    throw AndroidJavaException("java.lang.ClassNotFoundException: " + std::string(ClassName));
  }
  Record("build");
  return std::make_shared<InstallReferrerClient>();
}

void InstallReferrerClient::startConnection(std::shared_ptr<InstallReferrerStateListener> listener) {
  const Script script = CurrentScript();
  Record("startConnection", {{"listener", listener != nullptr}});
  if (script.connectionFails) {
    throw AndroidJavaException("java.lang.SecurityException: the store refused the connection");
  }
  // Recorded before the thread starts, so the log shows the answer ahead of anything the listener
  // records, and shows it even without a listener.
  Record("setupAnswer",
         {{"responseCode", int64_t{script.responseCode}}, {"disconnects", script.disconnects}});
  if (!listener) {
    return;
  }
  // The runtime answers on a thread of its own; joined here, so no answer outlives this run.
  std::thread runtime([listener, script] {
    listener->onInstallReferrerSetupFinished(script.responseCode);
    if (script.disconnects) {
      listener->onInstallReferrerServiceDisconnected();
    }
  });
  // The caller is blocked until both callbacks return, so a listener that waits for the calling
  // thread would hang.
  runtime.join();
}

std::shared_ptr<ReferrerDetails> InstallReferrerClient::getInstallReferrer() {
  const Script script = CurrentScript();
  Record("getInstallReferrer", {{"details", !script.detailsMissing}});
  if (script.detailsMissing) {
    return nullptr;
  }
  return std::make_shared<ReferrerDetails>(script.referrer, script.detailsFail);
}

void InstallReferrerClient::endConnection() {
  Record("endConnection");
}

void InstallReferrerClient::UseScript(Script script) {
  State().script = std::move(script);
}

void InstallReferrerClient::UseLocal() {
  State().local = true;
}

}  // namespace services
