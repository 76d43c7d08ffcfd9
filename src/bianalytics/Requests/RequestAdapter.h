// The BI client's HTTP side: one event as a form to the single-event address, a batch as JSON to the batch
// address, each answer reduced to a RequestResultInfo.
#pragma once

#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "bianalytics/Requests/RequestResultInfo.h"
#include "bianalytics/Requests/ResponseCodeProcessor.h"
#include "bianalytics/Settings/BiSettings.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"
#include "engine/Http.h"
#include "engine/Task.h"

namespace Orvalle::BiAnalytics {

class RequestAdapter {
 public:
  RequestAdapter(std::shared_ptr<BiSettings> settings,
                 std::shared_ptr<DataStorage::IInternalLogger> internalLogger);

  engine::Task<RequestResultInfo> SendEventJson(std::string eventJson);
  engine::Task<RequestResultInfo> SendEventsBatch(std::string eventsJsonBatch);

 private:
  engine::HttpRequest CreateWebRequest(const std::string& eventJson) const;
  engine::HttpRequest CreateWebRequestBatch(const std::string& eventJsonBatch) const;
  engine::Task<RequestResultInfo> SendWebRequest(engine::HttpRequest request);
  // Events are only sent where they are safe: an https:// address or a loopback http:// one. Any other
  // address fails as a connection would, so its events stay queued, with one error line per address.
  engine::Task<RequestResultInfo> TrySendWebRequest(engine::HttpRequest request);
  void LogAboutSendingJsonEvent(const std::string& eventJson);
  void LogAboutSendingJsonEventBatch(const std::string& eventsJsonBatch);
  void LogAboutEventRequestResponseCode(const RequestResultInfo& result);
  void LogAboutEventBatchRequestResponseCode(const RequestResultInfo& result);

  std::shared_ptr<BiSettings> _settings;
  std::shared_ptr<DataStorage::IInternalLogger> _internalLogger;
  ResponseCodeProcessor _responseCodeProcessor;
  std::mutex _refusedLock;
  std::set<std::string> _refusedAddresses;
};

}  // namespace Orvalle::BiAnalytics
