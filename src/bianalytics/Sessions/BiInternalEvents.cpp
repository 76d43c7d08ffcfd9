// The client's own events.
#include "bianalytics/Sessions/BiInternalEvents.h"

#include <utility>

#include "bianalytics/Sending/FinalEventFormHandler.h"
#include "bianalytics/Sending/RequestService.h"

namespace Orvalle::BiAnalytics {

// Sends the client's session events by two routes. First launch and new session have their text
// formed at the moment of sending, while the end of a session is formed early by
// GetEndSessionEvent, stored by the caller and handed to SendEndSession later.
BiInternalEvents::BiInternalEvents(std::shared_ptr<RequestService> analytics,
                                   std::shared_ptr<FinalEventFormHandler> finalEventFormHandler)
    : _analytics(std::move(analytics)), _finalEventFormHandler(std::move(finalEventFormHandler)) {}

void BiInternalEvents::SendFirstLaunch() {
  _analytics->SendEvent(FirstLaunchEvent, std::nullopt);
}

void BiInternalEvents::SendNewSession(bool fromBackground) {
  BiDictionary data;
  data.Set("state", fromBackground ? "background" : "default");
  _analytics->SendEvent(NewSessionEvent, std::move(data));
}

void BiInternalEvents::SendEndSession(const std::optional<std::string>& eventJson) {
  _analytics->SendEventCached(EndSessionEvent, eventJson);
}

// Sends nothing: EndSessionHandler saves the returned text at each focus loss, because the run may
// end before another chance comes.
std::string BiInternalEvents::GetEndSessionEvent(std::int64_t seconds) {
  BiDictionary data;
  data.Set("session_duration", std::to_string(seconds));
  return _finalEventFormHandler->ConvertToFinalEventJson(EndSessionEvent, std::move(data));
}

}  // namespace Orvalle::BiAnalytics
