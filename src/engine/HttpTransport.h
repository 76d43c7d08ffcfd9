// The backend behind engine::Http: libcurl (HttpCurlTransport) in the program, a route table
// (HttpRouteTable) in tests.
#pragma once

#include "engine/Http.h"

namespace engine {

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  // Starts the transfer and completes `answer` once, from any thread, with the answer or a network error;
  // never throws. Called on the main thread.
  virtual void Start(HttpRequest request, TaskCompletionSource<HttpResponse> answer) = 0;
};

}  // namespace engine
