// The embedded stand-in for the game's HTTP services: a plain-HTTP server on 127.0.0.1 at a free port,
// serving on its own thread. It answers the custom settings request from the optional custom_settings.json of
// the user data folder, the time request with its clock's Unix milliseconds, the connectivity checks with
// 204, the sample promotion pictures of the data files, and the BI client's endpoints (BiReceiver).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "services/local/BiReceiver.h"

namespace services {

class LocalServiceHost {
 public:
  // The custom settings file: a JSON object of key → value that every answer carries as its "config".
  static constexpr std::string_view kCustomSettingsFile = "custom_settings.json";

  // Unix milliseconds now; called on the server thread, so it must be thread-safe.
  using UnixMillisSource = std::function<std::int64_t()>;

  LocalServiceHost();
  // Stops serving and waits for the server thread.
  ~LocalServiceHost();
  LocalServiceHost(const LocalServiceHost&) = delete;
  LocalServiceHost& operator=(const LocalServiceHost&) = delete;

  // Listens on a free loopback port; false, with a log line, when no port can be had or it already runs.
  bool Start();
  void Stop();
  // The clock the time answers read; the system clock unless set. Set it before Start.
  void SetUnixMillisSource(UnixMillisSource source);
  // The port while it runs, else 0.
  int Port() const;
  // "http://127.0.0.1:<port>/<token>" while it runs, else "": the token is random per start, and a request
  // whose path does not begin with it is answered 403.
  std::string BaseUrl() const;
  // The BI endpoints' scripts and what they received; kept across stops and starts.
  BiReceiver& Bi() { return bi_; }

 private:
  struct Server;
  std::unique_ptr<Server> server_;
  UnixMillisSource unixMillis_;
  BiReceiver bi_;
};

}  // namespace services
