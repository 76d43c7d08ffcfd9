// Building, sending and classifying the BI client's requests.
#include "bianalytics/Requests/RequestAdapter.h"

#include <stdexcept>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "core/Console.h"
#include "core/CustomSettingsRequest.h"

namespace Orvalle::BiAnalytics {

using DataStorage::LogTag;

// Posts BI events over HTTP and reduces each outcome to a RequestResultInfo. SendEventJson and
// SendEventsBatch follow the same path: log the text, build the request, await SendWebRequest, log
// the result. TrySendWebRequest does the real work: it tests the address, sends, and sorts the
// answer into success, worth resending or final. The set of refused addresses is the only member
// changed here after construction, and _refusedLock guards it.
RequestAdapter::RequestAdapter(std::shared_ptr<BiSettings> settings,
                               std::shared_ptr<DataStorage::IInternalLogger> internalLogger)
    : _settings(DataStorage::Required(std::move(settings), "settings")),
      _internalLogger(DataStorage::Required(std::move(internalLogger), "internalLogger")) {}

// The text is taken by value so that the coroutine frame owns it, whatever happens to the caller's
// string before the body runs.
engine::Task<RequestResultInfo> RequestAdapter::SendEventJson(std::string eventJson) {
  LogAboutSendingJsonEvent(eventJson);
  RequestResultInfo result = co_await SendWebRequest(CreateWebRequest(eventJson));
  LogAboutEventRequestResponseCode(result);
  co_return result;
}

engine::Task<RequestResultInfo> RequestAdapter::SendEventsBatch(std::string eventsJsonBatch) {
  LogAboutSendingJsonEventBatch(eventsJsonBatch);
  RequestResultInfo result = co_await SendWebRequest(CreateWebRequestBatch(eventsJsonBatch));
  LogAboutEventBatchRequestResponseCode(result);
  co_return result;
}

engine::HttpRequest RequestAdapter::CreateWebRequest(const std::string& eventJson) const {
  // The JSON is the value of a form field, so it must be encoded: a raw & or + inside it would
  // split or alter the field. A missing URL becomes an empty one, left to the address test in
  // TrySendWebRequest.
  return {.method = engine::HttpMethod::Post,
          .url = _settings->SingleRequestUrl().value_or(""),
          .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
          .body = "event=" + engine::Http::FormEncode(eventJson),
          .timeoutSeconds = static_cast<double>(_settings->Config.EventsSendingTimeout)};
}

engine::HttpRequest RequestAdapter::CreateWebRequestBatch(const std::string& eventJsonBatch) const {
  // The body goes out exactly as passed; no brackets or encoding are added here, so the caller
  // must supply the complete text.
  return {.method = engine::HttpMethod::Post,
          .url = _settings->BatchRequestUrl().value_or(""),
          .headers = {{"Content-Type", "application/json"}},
          .body = eventJsonBatch,
          .timeoutSeconds = static_cast<double>(_settings->Config.EventsSendingTimeout)};
}

engine::Task<RequestResultInfo> RequestAdapter::SendWebRequest(engine::HttpRequest request) {
  co_return co_await TrySendWebRequest(std::move(request));
}

engine::Task<RequestResultInfo> RequestAdapter::TrySendWebRequest(engine::HttpRequest request) {
  if (!CustomSettingsRequest::IsTrustedAddress(request.url)) {
    bool first = false;
    {
      std::lock_guard lock(_refusedLock);
      // The insertion succeeds only the first time an address is seen, which limits the error line
      // below to one per address for the adapter's lifetime. The lock is released before logging.
      first = _refusedAddresses.insert(request.url).second;
    }
    if (first) {
      Debugging::Console::LogError("The BI address \"" + request.url +
                                   "\" is refused: events are sent only to an https:// address or a loopback "
                                   "http:// one, so they stay queued");
    }
    // A made-up response stands in for the answer, as nothing was sent.
    engine::HttpResponse refused;
    refused.isNetworkError = true;
    co_return RequestResultInfo(refused, RequestStatusCode::ConnectionError);
  }
  const engine::HttpResponse response = co_await engine::Http::Send(std::move(request));
  // Below 400 does not yet mean success: the one-argument constructor accepts only 201, so a 200
  // becomes UndefinedException, with no exception logged.
  if (!response.isNetworkError && response.responseCode < 400) {
    co_return RequestResultInfo(response);
  }
  _internalLogger->LogException(std::make_exception_ptr(std::runtime_error(
      response.error.empty() ? "HTTP " + std::to_string(response.responseCode) : response.error)));
  // ConnectionError doubles as the status for an answer worth resending: 503 gets it although the
  // server replied, while 400 and 500 lie outside CanResend's ranges and get UndefinedException.
  const bool resend = response.isNetworkError || _responseCodeProcessor.CanResend(response.responseCode);
  co_return RequestResultInfo(
      response, resend ? RequestStatusCode::ConnectionError : RequestStatusCode::UndefinedException);
}

void RequestAdapter::LogAboutSendingJsonEvent(const std::string& eventJson) {
  _internalLogger->Log(LogTag::Event, "Sending event :\n" + eventJson);
}

void RequestAdapter::LogAboutSendingJsonEventBatch(const std::string& eventsJsonBatch) {
  _internalLogger->Log(LogTag::Event, "Sending events batch:\n" + eventsJsonBatch);
}

void RequestAdapter::LogAboutEventRequestResponseCode(const RequestResultInfo& result) {
  _internalLogger->Log(LogTag::System, "Sent event: " + result.ToString());
}

void RequestAdapter::LogAboutEventBatchRequestResponseCode(const RequestResultInfo& result) {
  _internalLogger->Log(LogTag::System, "Sent events batch: " + result.ToString());
}

}  // namespace Orvalle::BiAnalytics
