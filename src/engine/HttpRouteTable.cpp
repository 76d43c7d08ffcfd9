// The test transport.
#include "engine/HttpRouteTable.h"

#include <utility>

#include "engine/FrameHooks.h"
#include "engine/Time.h"

namespace engine {
namespace {

// Sums of frame deltas miss a round number by a rounding error.
constexpr double kSlackSeconds = 1e-6;

HttpResponse NetworkError(std::string text) {
  HttpResponse response;
  response.isNetworkError = true;
  response.error = std::move(text);
  return response;
}

}  // namespace

void HttpRouteTable::Add(std::string url, Route route) {
  routes_[std::move(url)] = std::move(route);
}

// The outcome is settled here and only delivered by OnFrame, so a later Add does not change a
// request already pending.
void HttpRouteTable::Start(HttpRequest request, TaskCompletionSource<HttpResponse> answer) {
  // Recorded before the route is looked up, so refused and timed-out requests are listed too.
  requests_.push_back(request);
  auto found = routes_.find(request.url);
  HttpResponse response;
  double delay = 0;
  if (found == routes_.end() || found->second.refuseConnection) {
    response = NetworkError("Could not connect to server");
  } else if (request.timeoutSeconds <= 0) {
    response = NetworkError("a request needs a time-out above 0 seconds");
  } else if (const Route& route = found->second; route.delaySeconds >= request.timeoutSeconds) {
    // With a delay of 5 and a time-out of 3 this falls due after 3 seconds; a delay of exactly 3
    // fails as well.
    response = NetworkError("Timeout was reached");
    delay = request.timeoutSeconds;
  } else {
    delay = route.delaySeconds;
    response.responseCode = route.responseCode;
    response.body = route.body;
    // A route's body is kept for a failing code; only the error text is added.
    if (!response.IsSuccess()) {
      response.error = "HTTP " + std::to_string(route.responseCode);
    }
  }
  pending_.push_back({std::move(answer), std::move(response), Time::RealtimeSinceStartupAsDouble() + delay});
  if (!frameHook_.Active()) {
    frameHook_ = FrameHooks::Add(FrameStage::SampleInput, [this] { OnFrame(); });
  }
}

void HttpRouteTable::OnFrame() {
  // Looking ahead by the slack keeps an answer due at 0.3 from slipping a frame when the summed
  // deltas reach only 0.2999999.
  const double now = Time::RealtimeSinceStartupAsDouble() + kSlackSeconds;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->due <= now) {
      it->answer.TrySetResult(std::move(it->response));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
