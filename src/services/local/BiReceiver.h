// The local service host's BI endpoints: single events, event batches and the country lookup, each request
// kept as a line of bi_received.jsonl in the user data folder and recorded in the service-call log. Tests
// script the answers and read what arrived.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/LogFile.h"

namespace httplib {
class Server;
}

namespace services {

enum class BiRoute { Event, Events, UserLookup };

// How the host answers one request; an empty member keeps the route's own rule.
struct BiRouteAnswer {
  std::optional<int> status = std::nullopt;
  std::optional<std::string> body = std::nullopt;
  double delaySeconds = 0;
  // The request is held, unanswered, until the host stops.
  bool noAnswer = false;
};

class BiReceiver {
 public:
  static constexpr std::string_view kReceivedFile = "bi_received.jsonl";
  static constexpr std::string_view kEventPath = "/event";
  static constexpr std::string_view kEventsPath = "/events/";
  static constexpr std::string_view kUserLookupPath = "/api/v1/user-lookup";

  // The region of a POSIX locale name in capitals: "de_DE.UTF-8" gives "DE"; "" when it names none.
  static std::string CountryOfLocale(std::string_view locale);

  // The next request of the route takes the first queued answer; with none queued, the standing answer.
  void QueueAnswer(BiRoute route, BiRouteAnswer answer);
  // Every request the queue does not answer; none returns to the route's own rule.
  void SetStandingAnswer(BiRoute route, std::optional<BiRouteAnswer> answer);
  // The locale the lookup reads; the process environment's (LC_ALL, LC_CTYPE, LANG) unless set.
  void SetLocale(std::optional<std::string> locale);

  // The "main_data"."event_id" of every event of the requests answered 201, in arrival order.
  std::vector<std::string> ReceivedEventIds() const;
  // The most requests of the route that were being answered at one time.
  int MostRequestsInFlight(BiRoute route) const;
  int RequestCount(BiRoute route) const;

  // Serves the routes under `prefix` on `http`, writing bi_received.jsonl into `userDir`.
  void Attach(httplib::Server& http, const std::string& prefix, const std::filesystem::path& userDir);
  // Ends held and delayed requests at once, before the server stops.
  void Release();
  // Closes bi_received.jsonl once the server has stopped.
  void Detach();

 private:
  // What the handler read of a request.
  struct Incoming {
    std::string body;
    std::string contentType;
    // The form's "event" field when the form holds exactly that one field.
    std::optional<std::string> formEvent;
  };
  struct Outcome {
    int status = 0;
    std::string body;
    std::string contentType;
    std::string received;
    std::vector<std::string> eventIds;
  };
  struct RouteState {
    std::deque<BiRouteAnswer> queued;
    std::optional<BiRouteAnswer> standing;
    int inFlight = 0;
    int mostInFlight = 0;
    int count = 0;
  };

  // The answer the route's own rule gives.
  Outcome Judge(BiRoute route, const Incoming& incoming) const;
  // The scripted or ruled outcome, after its delay; none when the request is left unanswered.
  std::optional<Outcome> Serve(BiRoute route, const Incoming& incoming);
  // Waits up to `seconds` (for ever when negative); false when released first.
  bool Hold(double seconds);
  void Keep(BiRoute route, const Outcome& outcome);

  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool releasing_ = false;
  std::map<BiRoute, RouteState> routes_;
  std::optional<std::string> locale_;
  std::vector<std::string> receivedIds_;
  engine::LogFile file_;
};

}  // namespace services
