// HTTP requests for game code.
#include "engine/Http.h"

#include <algorithm>
#include <utility>

#include "engine/HttpCurlTransport.h"
#include "engine/HttpTransport.h"
#include "engine/Process.h"

namespace engine {
namespace {

// Builds requests for game code and passes them to a transport held in the current process's
// state. Get, PostForm, PostRaw and PostMultipart each fill an HttpRequest and end in Send, which
// gives the transport the completing side and the caller the matching task. The transport is
// created on first use, so installing another before any request means the libcurl one is never
// made. Form and multipart bodies are fully encoded before Send, and the transport gets them as
// plain bytes.
struct HttpState {
  std::shared_ptr<HttpTransport> transport;
};

HttpTransport& Transport() {
  HttpState& state = Process::Current().State<HttpState>();
  if (!state.transport) {
    state.transport = std::make_shared<HttpCurlTransport>();
  }
  return *state.transport;
}

// Changes only A to Z, whatever the locale, and leaves bytes above ASCII alone; std::tolower would
// need a cast for negative chars.
char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Passing both ends makes names of different length compare unequal instead of reading past the
  // shorter one.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

bool IsUnreserved(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

// A quoted name or file name of a part; quotes and line breaks would end the header early.
std::string QuotedPartName(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') {
      quoted += "%22";
    } else if (c == '\r') {
      quoted += "%0D";
    } else if (c == '\n') {
      quoted += "%0A";
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

// Counts up until the candidate occurs in no part's data, name or file name, because a boundary
// inside the data would end that part early. If a part contains the one ending in 0, the one
// ending in 1 is tried next. The parts can hold only finitely many candidates, so the loop ends.
std::string Boundary(const std::vector<HttpFormPart>& parts) {
  for (int n = 0;; ++n) {
    std::string boundary = "tamberlyn-form-boundary-" + std::to_string(n);
    bool clash = std::any_of(parts.begin(), parts.end(), [&boundary](const HttpFormPart& part) {
      return part.data.find(boundary) != std::string::npos || part.name.find(boundary) != std::string::npos ||
             part.fileName.find(boundary) != std::string::npos;
    });
    if (!clash) {
      return boundary;
    }
  }
}

}  // namespace

std::string HttpRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (EqualsIgnoringCase(key, name)) {
      return value;
    }
  }
  return {};
}

Task<HttpResponse> Http::Get(std::string url, double timeoutSeconds, HttpHeaders headers) {
  return Send({.method = HttpMethod::Get,
               .url = std::move(url),
               .headers = std::move(headers),
               .body = {},
               .timeoutSeconds = timeoutSeconds});
}

Task<HttpResponse> Http::PostForm(std::string url, const std::vector<HttpFormField>& fields,
                                  double timeoutSeconds, HttpHeaders headers) {
  std::string body;
  for (const HttpFormField& field : fields) {
    // Each field adds at least "=", so the body is empty only before the first one, even when
    // names and values are empty. Fields a = "x y" and b = "1&2" give a=x+y&b=1%262.
    body += body.empty() ? "" : "&";
    body += FormEncode(field.name) + "=" + FormEncode(field.value);
  }
  // Placed first so that HttpRequest::Header, which returns the first match, finds this type ahead
  // of any the caller passed.
  headers.insert(headers.begin(), {"Content-Type", "application/x-www-form-urlencoded"});
  return Send({.method = HttpMethod::Post,
               .url = std::move(url),
               .headers = std::move(headers),
               .body = std::move(body),
               .timeoutSeconds = timeoutSeconds});
}

Task<HttpResponse> Http::PostRaw(std::string url, std::string body, HttpHeaders headers,
                                 double timeoutSeconds) {
  return Send({.method = HttpMethod::Post,
               .url = std::move(url),
               .headers = std::move(headers),
               .body = std::move(body),
               .timeoutSeconds = timeoutSeconds});
}

Task<HttpResponse> Http::PostMultipart(std::string url, const std::vector<HttpFormPart>& parts,
                                       double timeoutSeconds, HttpHeaders headers) {
  const std::string boundary = Boundary(parts);
  std::string body;
  for (const HttpFormPart& part : parts) {
    body += "--" + boundary + "\r\nContent-Disposition: form-data; name=" + QuotedPartName(part.name);
    if (!part.fileName.empty()) {
      body += "; filename=" + QuotedPartName(part.fileName);
    }
    body += "\r\n";
    if (!part.contentType.empty()) {
      body += "Content-Type: " + part.contentType + "\r\n";
    }
    // The first line break makes the blank line that ends the part's headers. The one after the
    // data belongs to the next delimiter, so the receiver does not count it as content.
    body += "\r\n" + part.data + "\r\n";
  }
  // The two dashes after the boundary mark the end of the whole form; without them the receiver
  // would expect another part.
  body += "--" + boundary + "--\r\n";
  headers.insert(headers.begin(), {"Content-Type", "multipart/form-data; boundary=" + boundary});
  return Send({.method = HttpMethod::Post,
               .url = std::move(url),
               .headers = std::move(headers),
               .body = std::move(body),
               .timeoutSeconds = timeoutSeconds});
}

Task<HttpResponse> Http::Send(HttpRequest request) {
  TaskCompletionSource<HttpResponse> answer;
  // The task is taken before `answer` is moved away. It may already be complete when returned, as
  // when the libcurl transport cannot start a thread.
  Task<HttpResponse> task = answer.GetTask();
  Transport().Start(std::move(request), std::move(answer));
  return task;
}

// Used from the next Send on. If this drops the last reference to an HttpCurlTransport, its
// destructor aborts the running transfers and waits for their threads before this returns.
void Http::UseTransport(std::shared_ptr<HttpTransport> transport) {
  Process::Current().State<HttpState>().transport = std::move(transport);
}

std::string Http::FormEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (char c : text) {
    // char may be signed, and a negative value would index outside kHex. Each byte is encoded by
    // itself, so a two-byte UTF-8 letter such as C3 A9 becomes %C3%A9.
    const auto byte = static_cast<unsigned char>(c);
    if (IsUnreserved(c)) {
      encoded += c;
    } else if (c == ' ') {
      encoded += '+';
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0xF];
    }
  }
  return encoded;
}

}  // namespace engine
