// The embedded stand-in for the game's HTTP services.
#include "services/local/LocalServiceHost.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "services/RandomToken.h"
#include "services/local/HostCallRecord.h"
#include "services/local/LocalEndpoints.h"

namespace services {
namespace {

// Runs an HTTP server on a thread of its own, bound to the loopback address. Start registers the
// handlers under a random prefix, binds a free port, launches the thread and stores the Server in
// server_ only once it is listening, so a set server_ means a running host. The handlers run on
// the server's threads and therefore log through RecordHostCall. The BI routes belong to bi_,
// whose Attach, Release and Detach must keep their places in Start and Stop.
constexpr const char* kLoopback = "127.0.0.1";
// Event batches are cut near 50 KB; anything far larger is no request of the game's.
constexpr std::size_t kLargestBody = 16u << 20;

// The configured overrides; none when the file is missing, and none with a warning when it is broken.
nlohmann::json ReadCustomSettings() {
  const std::filesystem::path dir = engine::Paths::UserDir();
  std::error_code error;
  // The error_code overload does not throw; a failed check counts as a missing file. The file is
  // read for each valid request, so an edit takes effect without a restart.
  if (!std::filesystem::exists(dir / LocalServiceHost::kCustomSettingsFile, error)) {
    return nlohmann::json::object();
  }
  std::optional<std::string> text = engine::Paths::ReadText(dir, LocalServiceHost::kCustomSettingsFile);
  std::string reason;
  std::optional<nlohmann::json> json =
      text ? engine::ParseJson(*text, &reason, engine::kConfigJsonLimits) : std::nullopt;
  // `reason` stays empty when the file could not be read or holds valid JSON of another kind; the
  // warning then leaves out the brackets.
  if (!json || !json->is_object()) {
    engine::Log::Warning(std::string(LocalServiceHost::kCustomSettingsFile) + " is not a JSON object" +
                         (reason.empty() ? "" : " (" + reason + ")") +
                         "; the custom settings answer is empty");
    return nlohmann::json::object();
  }
  return *json;
}

void AnswerCustomSettings(const httplib::Request& request, httplib::Response& response) {
  std::optional<nlohmann::json> body = engine::ParseJson(request.body, nullptr, engine::kConfigJsonLimits);
  std::vector<CallArgument> arguments;
  bool wellFormed = body && body->is_object();
  // Stops at the first member that is missing or not a text, and only those before it are
  // recorded: {"user_id":"7","country":5} logs user_id and status 400.
  for (const char* member : {"user_id", "country", "language"}) {
    if (!wellFormed) {
      break;
    }
    auto it = body->find(member);
    wellFormed = it != body->end() && it->is_string();
    if (wellFormed) {
      arguments.push_back({member, it->get<std::string>()});
    }
  }
  if (wellFormed) {
    response.status = 200;
    // The ordered type keeps "msg" ahead of "config"; the plain one would sort the keys.
    nlohmann::ordered_json answer = {{"msg", "ok"}, {"config", ReadCustomSettings()}};
    response.set_content(answer.dump(), "application/json");
  } else {
    response.status = 400;
    response.set_content(R"({"msg":"the body must be a JSON object of user_id, country and language texts"})",
                         "application/json");
  }
  arguments.push_back({"status", static_cast<std::int64_t>(response.status)});
  RecordHostCall("CustomSettingsRequest", std::move(arguments), request.body);
}

std::int64_t SystemUnixMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

struct LocalServiceHost::Server {
  httplib::Server http;
  std::thread thread;
  // Set by the server thread when its loop returns, so Start can tell a failed loop from one that
  // is still starting.
  std::atomic<bool> ended{false};
  int port = 0;
  std::string token;
};

LocalServiceHost::LocalServiceHost() = default;

// Destroying a std::thread that is still joinable ends the program, so a running host is stopped
// first.
LocalServiceHost::~LocalServiceHost() {
  Stop();
}

// Also returns false when a host already runs, which is then left as it is. Each failure after the
// BI routes are attached must detach them again.
bool LocalServiceHost::Start() {
  if (server_) {
    engine::Log::Error("The local service host already runs on port " + std::to_string(server_->port));
    return false;
  }
  auto server = std::make_unique<Server>();
  // Any local user can reach the loopback, so only requests under this run's random path segment, which the
  // game learns from BaseUrl, are answered.
  server->token = RandomToken();
  const std::string prefix = "/" + server->token;
  server->http.set_pre_routing_handler(
      [prefix](const httplib::Request& request, httplib::Response& response) {
        // The slash is part of the comparison, so the token must be a whole segment. With token
        // "ab12", "/ab12/getTime" goes on to its handler, while "/ab12" and "/ab123/getTime" get
        // 403.
        if (request.path.compare(0, prefix.size() + 1, prefix + "/") == 0) {
          return httplib::Server::HandlerResponse::Unhandled;
        }
        response.status = 403;
        return httplib::Server::HandlerResponse::Handled;
      });
  server->http.Post(prefix + std::string(LocalEndpoints::kCustomSettingsPath), AnswerCustomSettings);
  // Copied into the handler here, so a source set later applies from the next Start. It is called
  // on the server's threads.
  UnixMillisSource unixMillis = unixMillis_ ? unixMillis_ : UnixMillisSource(SystemUnixMillis);
  server->http.Get(prefix + std::string(LocalEndpoints::kTimePath),
                   [unixMillis](const httplib::Request&, httplib::Response& response) {
                     const std::int64_t now = unixMillis();
                     response.set_content(std::to_string(now), "text/plain");
                     RecordHostCall("GetTime", {{"millis", now}}, {});
                   });
  for (int i = 1; i <= LocalEndpoints::kConnectivityCheckCount; ++i) {
    server->http.Get(prefix + std::string(LocalEndpoints::kConnectivityCheckPath) + std::to_string(i),
                     [i](const httplib::Request&, httplib::Response& response) {
                       response.status = 204;
                       RecordHostCall("ConnectivityCheck", {{"index", static_cast<std::int64_t>(i)}}, {});
                     });
  }
  // Only plain file names: the path cannot leave the pictures' folder.
  server->http.Get(prefix + std::string(LocalEndpoints::kPromoPath) + "([a-z0-9_]{1,64}\\.png)",
                   [](const httplib::Request& request, httplib::Response& response) {
                     // Group 1 is the bare file name, such as "quiz.png". Names with capitals or a
                     // slash do not match the pattern and never get here.
                     const std::string name = request.matches[1];
                     const std::optional<engine::Bytes> bytes =
                         engine::Paths::ReadBytes(engine::Paths::FilesDir() / "promo", name);
                     if (!bytes) {
                       response.status = 404;
                     } else {
                       response.set_content(std::string(bytes->begin(), bytes->end()), "image/png");
                     }
                     RecordHostCall("PromoPicture", {{"name", name}, {"found", bytes.has_value()}}, {});
                   });
  server->http.set_payload_max_length(kLargestBody);
  bi_.Attach(server->http, prefix, engine::Paths::UserDir());
  // Binding is separate from listening so that the port is known, and a failure reported, before
  // the thread starts.
  server->port = server->http.bind_to_any_port(kLoopback);
  if (server->port <= 0) {
    bi_.Detach();
    engine::Log::Error(
        "The local service host found no free port on 127.0.0.1; the game's HTTP services are "
        "unreachable in this run");
    return false;
  }
  // These references stay valid when server_ takes over below: the move hands on the pointer, and
  // the Server itself stays where it is.
  httplib::Server& http = server->http;
  std::atomic<bool>& ended = server->ended;
  server->thread = std::thread([&http, &ended] {
    // Blocks until the server stops, so `ended` becomes true after a normal stop as well as after
    // a failure.
    http.listen_after_bind();
    ended = true;
  });
  // A stop before the loop runs would be lost and leave the thread listening, so Start returns once it runs.
  while (!http.is_running() && !ended) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (ended) {
    // The loop has returned, so this join is short; it is needed before `server` goes out of scope
    // with its thread.
    server->thread.join();
    bi_.Detach();
    engine::Log::Error("The local service host could not serve on port " + std::to_string(server->port));
    return false;
  }
  server_ = std::move(server);
  // Other local users may be able to read the logs, so no line or record shows the token, whoever writes it.
  engine::Log::HideSecret(server_->token);
  // Must follow both steps above: BaseUrl reads server_, and the address it gives contains the
  // token.
  engine::Log::Info("The local service host serves " + BaseUrl());
  return true;
}

void LocalServiceHost::SetUnixMillisSource(UnixMillisSource source) {
  unixMillis_ = std::move(source);
}

void LocalServiceHost::Stop() {
  if (!server_) {
    return;
  }
  // Comes first because a request may be held with no time limit; the server waits for its
  // handlers to finish, so without the release the join below would never return.
  bi_.Release();
  server_->http.stop();
  server_->thread.join();
  // After the join no handler is left, so requests that were just released still get their line in
  // the file.
  bi_.Detach();
  server_.reset();
}

int LocalServiceHost::Port() const {
  return server_ ? server_->port : 0;
}

std::string LocalServiceHost::BaseUrl() const {
  return server_
             ? "http://" + std::string(kLoopback) + ":" + std::to_string(server_->port) + "/" + server_->token
             : std::string();
}

}  // namespace services
