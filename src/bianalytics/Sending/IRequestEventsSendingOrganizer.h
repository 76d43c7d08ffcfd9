// The sending pipeline as the request service sees it.
#pragma once

#include <string>

namespace Orvalle::BiAnalytics {

class IRequestEventsSendingOrganizer {
 public:
  virtual ~IRequestEventsSendingOrganizer() = default;
  virtual void Initialize() = 0;
  virtual void SendEvent(std::string eventJson) = 0;
};

}  // namespace Orvalle::BiAnalytics
