// The wrapper's forwarding to the sink.
#include "Analytics/IAnalytics.h"

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"

// Hands both calls to static functions of AndroidIosFirebaseAnalyticsManager; the wrapper keeps no
// state, so all wrapper objects act alike.
void AnalyticsWrapper::UpdateFilters() {
  AndroidIosFirebaseAnalyticsManager::UpdateFilters();
}

void AnalyticsWrapper::SendEvent(const IAnalyticEvent& event) {
  AndroidIosFirebaseAnalyticsManager::SendEvent(event);
}
