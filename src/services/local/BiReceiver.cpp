// The local service host's BI endpoints.
#include "services/local/BiReceiver.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <utility>

#include "engine/Json.h"
#include "services/local/HostCallRecord.h"

namespace services {
namespace {

// Takes each request through the same steps: Serve counts it and picks a scripted answer, Judge
// works out the route's own answer, Hold waits out a delay, and Keep writes down what came of it.
// Handlers run on the server's threads while other threads script answers and read results, so the
// shared state is guarded by mutex_, which is not held while a request is judged or delayed.
// Attach comes before the server listens, Release before it stops, and Detach after its last
// handler has ended.
std::string_view PathOf(BiRoute route) {
  switch (route) {
    case BiRoute::Event:
      return BiReceiver::kEventPath;
    case BiRoute::Events:
      return BiReceiver::kEventsPath;
    case BiRoute::UserLookup:
      break;
  }
  return BiReceiver::kUserLookupPath;
}

const char* OperationOf(BiRoute route) {
  switch (route) {
    case BiRoute::Event:
      return "BiEvent";
    case BiRoute::Events:
      return "BiEvents";
    case BiRoute::UserLookup:
      break;
  }
  return "BiUserLookup";
}

// A prefix test lets parameters follow the type, as in "application/json; charset=utf-8". A text
// shorter than `start` just compares unequal.
bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

// The cast matters where char is signed: bytes from 0x80 up would be negative there and pass the
// test.
bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The event's id, or nothing when it carries no text id.
std::optional<std::string> EventIdOf(const nlohmann::json& event) {
  auto mainData = event.find("main_data");
  if (mainData == event.end() || !mainData->is_object()) {
    return std::nullopt;
  }
  auto id = mainData->find("event_id");
  return id != mainData->end() && id->is_string() ? std::optional(id->get<std::string>()) : std::nullopt;
}

// The first variable that is set and not empty wins: with LC_ALL="" and LANG="de_DE.UTF-8" the
// result is "de_DE.UTF-8".
std::string EnvironmentLocale() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') {
      return value;
    }
  }
  return {};
}

}  // namespace

// Takes what lies between the first underscore and the next "." or "@", and accepts exactly two
// ASCII letters. "ca_es@valencia" is cut to "es" and gives "ES"; "C.UTF-8" has no underscore and
// "es_419" has a three-character region, so both give "".
std::string BiReceiver::CountryOfLocale(std::string_view locale) {
  const std::size_t underscore = locale.find('_');
  if (underscore == std::string_view::npos) {
    return {};
  }
  std::string_view region = locale.substr(underscore + 1);
  region = region.substr(0, region.find_first_of(".@"));
  if (region.size() != 2 || !std::all_of(region.begin(), region.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
      })) {
    return {};
  }
  std::string country(region);
  // The check above let only ASCII letters through, so comparing with 'a' is enough to tell the
  // lower-case ones.
  std::transform(country.begin(), country.end(), country.begin(),
                 [](char c) { return c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c; });
  return country;
}

void BiReceiver::QueueAnswer(BiRoute route, BiRouteAnswer answer) {
  std::lock_guard lock(mutex_);
  routes_[route].queued.push_back(std::move(answer));
}

void BiReceiver::SetStandingAnswer(BiRoute route, std::optional<BiRouteAnswer> answer) {
  std::lock_guard lock(mutex_);
  routes_[route].standing = std::move(answer);
}

void BiReceiver::SetLocale(std::optional<std::string> locale) {
  std::lock_guard lock(mutex_);
  locale_ = std::move(locale);
}

std::vector<std::string> BiReceiver::ReceivedEventIds() const {
  std::lock_guard lock(mutex_);
  return receivedIds_;
}

int BiReceiver::MostRequestsInFlight(BiRoute route) const {
  std::lock_guard lock(mutex_);
  // Looked up with find, since operator[] would add an entry and cannot be used in a const method.
  auto found = routes_.find(route);
  return found == routes_.end() ? 0 : found->second.mostInFlight;
}

int BiReceiver::RequestCount(BiRoute route) const {
  std::lock_guard lock(mutex_);
  auto found = routes_.find(route);
  return found == routes_.end() ? 0 : found->second.count;
}

void BiReceiver::Attach(httplib::Server& http, const std::string& prefix,
                        const std::filesystem::path& userDir) {
  {
    std::lock_guard lock(mutex_);
    // Reset so that a receiver attached again after a Release can hold requests once more.
    releasing_ = false;
    file_.Open(userDir / kReceivedFile);
  }
  auto handler = [this](BiRoute route) {
    return [this, route](const httplib::Request& request, httplib::Response& response) {
      Incoming incoming{request.body, request.get_header_value("Content-Type"), std::nullopt};
      if (request.params.size() == 1 && request.has_param("event")) {
        incoming.formEvent = request.get_param_value("event");
      }
      // Without an outcome the response is left untouched; Serve gets there only after Release has
      // ended the hold.
      if (std::optional<Outcome> outcome = Serve(route, incoming)) {
        response.status = outcome->status;
        response.set_content(outcome->body, outcome->contentType.c_str());
      }
    };
  };
  http.Post(prefix + std::string(kEventPath), handler(BiRoute::Event));
  http.Post(prefix + std::string(kEventsPath), handler(BiRoute::Events));
  http.Get(prefix + std::string(kUserLookupPath), handler(BiRoute::UserLookup));
}

void BiReceiver::Release() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so a waiter that has just checked the flag and is about to sleep cannot
    // miss the notification.
    releasing_ = true;
  }
  released_.notify_all();
}

void BiReceiver::Detach() {
  std::lock_guard lock(mutex_);
  file_.Close();
}

// Starts from a 400 with an empty body and raises it to 201 only when the request passes its
// route's checks; the lookup gives 200 whatever was sent.
BiReceiver::Outcome BiReceiver::Judge(BiRoute route, const Incoming& incoming) const {
  Outcome outcome{400, {}, "application/json", incoming.body, {}};
  if (route == BiRoute::UserLookup) {
    std::string locale;
    {
      std::lock_guard lock(mutex_);
      locale = locale_.value_or(EnvironmentLocale());
    }
    outcome.status = 200;
    outcome.body = nlohmann::json{{"country", CountryOfLocale(locale)}}.dump();
    return outcome;
  }
  std::optional<nlohmann::json> json;
  if (route == BiRoute::Event) {
    if (StartsWith(incoming.contentType, "application/x-www-form-urlencoded") && incoming.formEvent) {
      // From here on the decoded form field is what gets logged, even if it fails to parse; a
      // request with the wrong type or form keeps its raw body.
      outcome.received = *incoming.formEvent;
      json = engine::ParseJson(*incoming.formEvent);
    }
    if (!json || !json->is_object()) {
      return outcome;
    }
    // An event without a text id still adds an empty entry, so the number of ids equals the number
    // of events that Keep records.
    outcome.eventIds.push_back(EventIdOf(*json).value_or(""));
  } else {
    if (StartsWith(incoming.contentType, "application/json") && IsAscii(incoming.body)) {
      json = engine::ParseJson(incoming.body);
    }
    // An empty array passes this check and is answered 201 with no events.
    if (!json || !json->is_array() ||
        !std::all_of(json->begin(), json->end(), [](const nlohmann::json& e) { return e.is_object(); })) {
      return outcome;
    }
    for (const nlohmann::json& event : *json) {
      outcome.eventIds.push_back(EventIdOf(event).value_or(""));
    }
  }
  outcome.status = 201;
  return outcome;
}

std::optional<BiReceiver::Outcome> BiReceiver::Serve(BiRoute route, const Incoming& incoming) {
  std::optional<BiRouteAnswer> answer;
  {
    std::lock_guard lock(mutex_);
    RouteState& state = routes_[route];
    ++state.count;
    // Counts this request before comparing. Two overlapping requests take inFlight from 0 to 2 and
    // the maximum to 2; if one ends and another arrives, inFlight goes to 1 and back to 2 and the
    // maximum stays.
    state.mostInFlight = std::max(state.mostInFlight, ++state.inFlight);
    if (!state.queued.empty()) {
      // A queued answer is used up by one request, while the standing one is copied and stays.
      answer = std::move(state.queued.front());
      state.queued.pop_front();
    } else {
      answer = state.standing;
    }
  }
  // Judged even when an answer is scripted, because the script may replace only the status or only
  // the body.
  std::optional<Outcome> outcome = Judge(route, incoming);
  if (answer && answer->noAnswer) {
    Hold(-1);
    outcome.reset();
  } else if (answer) {
    if (answer->delaySeconds > 0) {
      Hold(answer->delaySeconds);
    }
    outcome->status = answer->status.value_or(outcome->status);
    outcome->body = answer->body.value_or(outcome->body);
  }
  // Only events answered 201 count as received, so a scripted 500 for a valid batch drops its ids.
  if (outcome && outcome->status != 201) {
    outcome->eventIds.clear();
  }
  // Status 0 in the file and the log marks a request that got no answer.
  Outcome kept = outcome ? *outcome : Outcome{0, {}, {}, incoming.body, {}};
  Keep(route, kept);
  std::lock_guard lock(mutex_);
  // Lowered only after the delay and the record, so held requests count as in flight.
  --routes_[route].inFlight;
  return outcome;
}

// Waiting gives up the mutex, so other requests go on meanwhile. wait_for returns the flag's
// value, hence the negation: true means the full time passed.
bool BiReceiver::Hold(double seconds) {
  std::unique_lock lock(mutex_);
  if (seconds < 0) {
    released_.wait(lock, [this] { return releasing_; });
    return false;
  }
  return !released_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return releasing_; });
}

void BiReceiver::Keep(BiRoute route, const Outcome& outcome) {
  const std::string path(PathOf(route));
  {
    std::lock_guard lock(mutex_);
    nlohmann::ordered_json line = {{"route", path}, {"status", outcome.status}, {"body", outcome.received}};
    if (file_.IsOpen()) {
      // Written on a single line with line breaks and non-ASCII characters escaped, so one request
      // stays one line; invalid UTF-8 is replaced instead of throwing.
      file_.WriteLine(line.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace));
    }
    receivedIds_.insert(receivedIds_.end(), outcome.eventIds.begin(), outcome.eventIds.end());
  }
  RecordHostCall(OperationOf(route),
                 {{"status", static_cast<std::int64_t>(outcome.status)},
                  {"events", static_cast<std::int64_t>(outcome.eventIds.size())}},
                 outcome.received);
}

}  // namespace services
