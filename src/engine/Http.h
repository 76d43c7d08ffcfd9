// HTTP requests for game code: GET, form POST, raw POST and multipart POST, each with a time-out, answered on
// the main thread.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Task.h"

namespace engine {

class HttpTransport;

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Post };

// One request as the transport sends it: the body is already encoded.
struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  HttpHeaders headers;
  std::string body;
  double timeoutSeconds = 10;

  // The value of the first header with this name (any letter case), or "" when none.
  std::string Header(std::string_view name) const;
};

struct HttpResponse {
  // The transfer itself failed (no connection, time-out, refused address); the code is then 0.
  bool isNetworkError = false;
  // What went wrong: the transport's text, or "HTTP <code>" for an answer outside 2xx; empty otherwise.
  std::string error;
  long responseCode = 0;
  std::string body;

  // A 2xx answer (204 included).
  bool IsSuccess() const { return !isNetworkError && responseCode >= 200 && responseCode <= 299; }
};

struct HttpFormField {
  std::string name;
  std::string value;
};

// One part of a multipart form: a plain field when fileName is empty, else a file.
struct HttpFormPart {
  std::string name;
  std::string data;
  std::string fileName;
  std::string contentType;
};

// Every call returns at once; the task completes from the transport's thread and its continuations (and
// awaiting routines) run on the main thread. A process reset drops answers still on their way.
class Http {
 public:
  // A GET with the caller's headers.
  static Task<HttpResponse> Get(std::string url, double timeoutSeconds, HttpHeaders headers = {});
  // Fields sent as application/x-www-form-urlencoded, with the caller's further headers.
  static Task<HttpResponse> PostForm(std::string url, const std::vector<HttpFormField>& fields,
                                     double timeoutSeconds, HttpHeaders headers = {});
  // The body exactly as given, with the caller's headers (Content-Type among them).
  static Task<HttpResponse> PostRaw(std::string url, std::string body, HttpHeaders headers,
                                    double timeoutSeconds);
  // multipart/form-data with a boundary that occurs in no part, with the caller's further headers.
  static Task<HttpResponse> PostMultipart(std::string url, const std::vector<HttpFormPart>& parts,
                                          double timeoutSeconds, HttpHeaders headers = {});
  // Any request as built by the caller.
  static Task<HttpResponse> Send(HttpRequest request);

  // The transport of this run; libcurl unless a test installs another. Null returns to libcurl.
  static void UseTransport(std::shared_ptr<HttpTransport> transport);

  // Percent-encoding of a form field name or value (space as '+').
  static std::string FormEncode(std::string_view text);
};

}  // namespace engine
