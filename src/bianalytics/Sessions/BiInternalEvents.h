// The client's own events, "first_launch", "new_session" and "end_session", sent through the request service.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Orvalle::BiAnalytics {

class RequestService;
class FinalEventFormHandler;

class BiInternalEvents {
 public:
  static constexpr const char* FirstLaunchEvent = "first_launch";
  static constexpr const char* NewSessionEvent = "new_session";
  static constexpr const char* EndSessionEvent = "end_session";

  BiInternalEvents(std::shared_ptr<RequestService> analytics,
                   std::shared_ptr<FinalEventFormHandler> finalEventFormHandler);

  void SendFirstLaunch();
  // {"state": "background"} after a pause longer than the time-out, else {"state": "default"}.
  void SendNewSession(bool fromBackground);
  // The record prepared at the last focus loss; an empty text sends nothing.
  void SendEndSession(const std::optional<std::string>& eventJson);
  // The text of an "end_session" record formed now, with the session's seconds as decimal text.
  std::string GetEndSessionEvent(std::int64_t seconds);

 private:
  std::shared_ptr<RequestService> _analytics;
  std::shared_ptr<FinalEventFormHandler> _finalEventFormHandler;
};

}  // namespace Orvalle::BiAnalytics
