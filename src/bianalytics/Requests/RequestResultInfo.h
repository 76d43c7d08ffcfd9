// The outcome of one BI request: its status for the sending side and the HTTP code.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Http.h"

namespace Orvalle::BiAnalytics {

enum class RequestStatusCode : std::int32_t { Success = 0, ConnectionError = 1, UndefinedException = 2 };

struct RequestResultInfo {
  static constexpr std::int64_t SuccessCode = 201;
  static constexpr std::int64_t UnknownCode = -1;

  RequestResultInfo() = default;
  // Success for 201, a connection error when no answer came, else a final error.
  explicit RequestResultInfo(const engine::HttpResponse& request);
  RequestResultInfo(const engine::HttpResponse& request, RequestStatusCode statusCode);

  // "status code = Success, response code = 201"
  std::string ToString() const;

  RequestStatusCode StatusCode = RequestStatusCode::UndefinedException;
  std::int64_t ResponseCode = 0;

 private:
  static RequestStatusCode GetRequestStatusCode(std::int64_t responseCode,
                                                const engine::HttpResponse& result);
};

const char* ToString(RequestStatusCode status);

}  // namespace Orvalle::BiAnalytics
