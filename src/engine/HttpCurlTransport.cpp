// The libcurl transport.
#include "engine/HttpCurlTransport.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <utility>

#include "engine/detail/CurlLibrary.h"

namespace engine {
namespace {

// Runs each request as a blocking libcurl transfer on a thread of its own and completes the answer
// from there. Start first joins workers that have finished, then launches one that calls Perform,
// which turns success and failure alike into an HttpResponse. A shared abort flag, polled by
// OnProgress during a transfer, lets the destructor stop workers early. The worker list has no
// lock, so Start and destruction must not overlap across threads.
constexpr double kLongestTimeoutSeconds = 24 * 60 * 60;

// What the callbacks see of one transfer, reached through curl's user pointer. It lives on
// Perform's stack, which is enough because the callbacks run only inside EasyPerform.
struct Transfer {
  std::string body;
  bool tooLarge = false;
  const std::atomic<bool>* aborting = nullptr;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  // curl delivers the body in pieces, so the limit is tested against the running total before
  // appending. A body of exactly the limit passes.
  if (transfer->body.size() + bytes > HttpCurlTransport::kMaxResponseBytes) {
    transfer->tooLarge = true;
    return 0;  // makes curl stop with a write error
  }
  transfer->body.append(data, bytes);
  return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // A nonzero result makes curl abort the transfer. curl also calls this while no data moves, so a
  // stalled connection notices the flag too.
  return static_cast<Transfer*>(user)->aborting->load() ? 1 : 0;
}

HttpResponse NetworkError(std::string text) {
  HttpResponse response;
  response.isNetworkError = true;
  response.error = std::move(text);
  return response;
}

HttpResponse Perform(const HttpRequest& request, const std::atomic<bool>& aborting,
                     const detail::CurlLibrary& library) {
  if (request.timeoutSeconds <= 0) {
    return NetworkError("a request needs a time-out above 0 seconds");
  }
  if (!library.Error().empty()) {
    return NetworkError("no HTTP library (" + library.Error() + ")");
  }
  CURL* curl = library.EasyInit();
  if (curl == nullptr) {
    return NetworkError("libcurl could not start a transfer");
  }
  Transfer transfer;
  transfer.aborting = &aborting;
  // Zeroed so that an empty text after a failure shows curl wrote no details, and EasyStrerror is
  // used instead.
  char errorText[CURL_ERROR_SIZE] = {};
  curl_slist* headers = nullptr;
  for (const auto& [name, value] : request.headers) {
    // curl drops a header given as "Name:" with nothing after it; "Name;" sends it empty.
    headers = library.SlistAppend(headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
  }
  // Without this, curl waits for a 100 Continue before sending a larger body.
  headers = library.SlistAppend(headers, "Expect:");

  library.EasySetopt(curl, CURLOPT_URL, request.url.c_str());
  library.EasySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are not followed: a 302 comes back as the answer, with the error "HTTP 302".
  library.EasySetopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  library.EasySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  library.EasySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps curl from using signals for time-outs, which do not work reliably with transfers on
  // several threads.
  library.EasySetopt(curl, CURLOPT_NOSIGNAL, 1L);
  const double timeoutMs = std::min(request.timeoutSeconds, kLongestTimeoutSeconds) * 1000.0;
  // The cap of a day, 86,400,000 ms, fits even a 32-bit long. The floor of 1 matters because
  // 0.0004 seconds would truncate to 0, which curl takes as no time limit.
  library.EasySetopt(curl, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeoutMs)));
  library.EasySetopt(curl, CURLOPT_HTTPHEADER, headers);
  library.EasySetopt(curl, CURLOPT_ERRORBUFFER, errorText);
  library.EasySetopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
  library.EasySetopt(curl, CURLOPT_WRITEDATA, &transfer);
  // Progress callbacks are off by default in curl; without this OnProgress would not run and
  // aborting would have no effect.
  library.EasySetopt(curl, CURLOPT_NOPROGRESS, 0L);
  library.EasySetopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
  library.EasySetopt(curl, CURLOPT_XFERINFODATA, &transfer);
  if (request.method == HttpMethod::Post) {
    library.EasySetopt(curl, CURLOPT_POST, 1L);
    // curl keeps only the pointer, so `request` must stay unchanged until the transfer ends. The
    // explicit size lets the body contain zero bytes.
    library.EasySetopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    library.EasySetopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  }

  const CURLcode result = library.EasyPerform(curl);
  HttpResponse response;
  if (result != CURLE_OK) {
    // Checked first because curl itself would report only a general write error here.
    if (transfer.tooLarge) {
      response = NetworkError("the answer is larger than " +
                              std::to_string(HttpCurlTransport::kMaxResponseBytes) + " bytes");
    } else {
      response = NetworkError(errorText[0] != '\0' ? errorText : library.EasyStrerror(result));
    }
  } else {
    long code = 0;
    library.EasyGetinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    response.responseCode = code;
    response.body = std::move(transfer.body);
    // A 404 is a completed transfer for curl, so it arrives here: the code and body are kept,
    // isNetworkError stays false and the error reads "HTTP 404".
    if (!response.IsSuccess()) {
      response.error = "HTTP " + std::to_string(code);
    }
  }
  // curl does not copy the header list, so it is freed only after the transfer.
  library.SlistFreeAll(headers);
  library.EasyCleanup(curl);
  return response;
}

}  // namespace

HttpCurlTransport::HttpCurlTransport() : HttpCurlTransport(&detail::CurlLibrary::Shared) {}

HttpCurlTransport::HttpCurlTransport(const detail::CurlLibrary& (*library)()) : library_(library) {}

HttpCurlTransport::~HttpCurlTransport() {
  // Set before the first join, so all workers wind down together instead of each being waited for
  // up to its time-out. The joins are required, since destroying a joinable std::thread terminates
  // the program.
  aborting_->store(true);
  for (Worker& worker : workers_) {
    worker.thread.join();
  }
}

void HttpCurlTransport::Start(HttpRequest request, TaskCompletionSource<HttpResponse> answer) {
  JoinFinished();
  auto done = std::make_shared<std::atomic<bool>>(false);
  try {
    // `answer` is copied into the worker, not moved, so the catch below can still complete it when
    // no thread starts. The abort flag is shared in the same way.
    std::thread thread(
        [request = std::move(request), answer, aborting = aborting_, done, library = library_]() mutable {
          // Loaded here, so the first request's wait for the loader falls on its worker, not the frame.
          answer.TrySetResult(Perform(request, *aborting, library()));
          // Set last, after the answer is delivered, so JoinFinished waits only for the thread to
          // exit and does not hold up the caller of Start.
          done->store(true);
        });
    workers_.push_back({std::move(thread), std::move(done)});
  } catch (const std::system_error& e) {
    answer.TrySetResult(NetworkError(std::string("no thread for the transfer: ") + e.what()));
  }
}

void HttpCurlTransport::JoinFinished() {
  for (auto it = workers_.begin(); it != workers_.end();) {
    if (it->done->load()) {
      it->thread.join();
      it = workers_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
