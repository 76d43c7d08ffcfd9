// The outcome of one BI request.
#include "bianalytics/Requests/RequestResultInfo.h"

namespace Orvalle::BiAnalytics {

// Maps an HTTP response to one of three statuses and renders the result as text. The one-argument
// constructor derives the status through GetRequestStatusCode, while the other keeps the status
// its caller chose; both copy the response code.
RequestResultInfo::RequestResultInfo(const engine::HttpResponse& request)
    : StatusCode(GetRequestStatusCode(request.responseCode, request)), ResponseCode(request.responseCode) {}

RequestResultInfo::RequestResultInfo(const engine::HttpResponse& request, RequestStatusCode statusCode)
    : StatusCode(statusCode), ResponseCode(request.responseCode) {}

RequestStatusCode RequestResultInfo::GetRequestStatusCode(std::int64_t responseCode,
                                                          const engine::HttpResponse& result) {
  // The network flag is tested as well, so a 201 in a failed response does not count as success.
  if (responseCode == SuccessCode && !result.isNetworkError) {
    return RequestStatusCode::Success;
  }
  return result.isNetworkError ? RequestStatusCode::ConnectionError : RequestStatusCode::UndefinedException;
}

std::string RequestResultInfo::ToString() const {
  // The qualifier is needed because the member ToString hides the free function inside the class.
  return std::string("status code = ") + BiAnalytics::ToString(StatusCode) +
         ", response code = " + std::to_string(ResponseCode);
}

const char* ToString(RequestStatusCode status) {
  switch (status) {
    case RequestStatusCode::Success:
      return "Success";
    case RequestStatusCode::ConnectionError:
      return "ConnectionError";
    case RequestStatusCode::UndefinedException:
      // Leaves the switch so that a value outside the enum also gets a text.
      break;
  }
  return "UndefinedException";
}

}  // namespace Orvalle::BiAnalytics
