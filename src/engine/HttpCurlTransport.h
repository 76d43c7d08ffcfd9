// The libcurl transport: one worker thread per transfer, TLS certificates and host names always verified,
// http and https only, no redirects followed, the request's time-out on the whole transfer.
#pragma once

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/HttpTransport.h"

namespace engine {
namespace detail {
struct CurlLibrary;
}  // namespace detail

class HttpCurlTransport : public HttpTransport {
 public:
  // Answers larger than this fail as network errors rather than filling memory.
  static constexpr std::size_t kMaxResponseBytes = 32 * 1024 * 1024;

  // libcurl is loaded by the first request; when it cannot be, every request is a network error naming why.
  HttpCurlTransport();
  // The same with the libcurl table `library` gives, called on the transfer's thread.
  explicit HttpCurlTransport(const detail::CurlLibrary& (*library)());
  // Aborts the transfers in flight and waits for their threads; their answers are network errors.
  ~HttpCurlTransport() override;
  HttpCurlTransport(const HttpCurlTransport&) = delete;
  HttpCurlTransport& operator=(const HttpCurlTransport&) = delete;

  void Start(HttpRequest request, TaskCompletionSource<HttpResponse> answer) override;

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  void JoinFinished();

  const detail::CurlLibrary& (*library_)();
  std::shared_ptr<std::atomic<bool>> aborting_ = std::make_shared<std::atomic<bool>>(false);
  std::vector<Worker> workers_;  // touched on the main thread only
};

}  // namespace engine
