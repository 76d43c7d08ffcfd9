// One queued BI event: its line and the bucket file that holds it.
#pragma once

#include <string>

namespace Orvalle::BiAnalytics {

struct RequestEventsQueueEventInfo {
  int BucketId = -1;
  std::string EventData;
  // Two bytes per UTF-16 unit of the text.
  int SizeInBytes = 0;
};

}  // namespace Orvalle::BiAnalytics
