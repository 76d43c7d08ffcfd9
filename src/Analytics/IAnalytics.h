// An analytics service as an object: its filters refreshed and event objects sent; AnalyticsWrapper forwards
// both to the sink.
#pragma once

#include "Analytics/IAnalyticEvent.h"

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual void UpdateFilters() = 0;
  virtual void SendEvent(const IAnalyticEvent& event) = 0;
};

class AnalyticsWrapper : public IAnalytics {
 public:
  void UpdateFilters() override;
  void SendEvent(const IAnalyticEvent& event) override;
};
