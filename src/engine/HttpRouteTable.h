// The test transport: answers from a table of routes by address, on the virtual clock, and records every
// request. Like a real transfer it never answers within the call, at the earliest in the next frame. What it
// leaves out: headers of the answer, redirects, partial bodies.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/HttpTransport.h"
#include "engine/Subscription.h"

namespace engine {

class HttpRouteTable : public HttpTransport {
 public:
  struct Route {
    long responseCode = 200;
    std::string body;
    bool refuseConnection = false;
    // Real seconds before the answer (0: the next frame); at or past the request's time-out the request
    // times out instead, at its time-out.
    double delaySeconds = 0;
  };

  // Answers every request to exactly this address, whatever its method; a later Add replaces the route. An
  // address without a route refuses the connection.
  void Add(std::string url, Route route);
  // Every request started, in order; valid until the next Start.
  const std::vector<HttpRequest>& Requests() const { return requests_; }

  void Start(HttpRequest request, TaskCompletionSource<HttpResponse> answer) override;

 private:
  struct Pending {
    TaskCompletionSource<HttpResponse> answer;
    HttpResponse response;
    double due;
  };
  void OnFrame();

  std::map<std::string, Route> routes_;
  std::vector<HttpRequest> requests_;
  std::vector<Pending> pending_;
  Subscription frameHook_;
};

}  // namespace engine
