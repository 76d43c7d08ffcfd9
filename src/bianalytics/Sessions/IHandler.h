// One of the client's own events: whether it is due, and sending it when it is.
#pragma once

namespace Orvalle::BiAnalytics {

class IHandler {
 public:
  virtual ~IHandler() = default;
  virtual bool Can() = 0;
  virtual void Fire() = 0;
};

}  // namespace Orvalle::BiAnalytics
