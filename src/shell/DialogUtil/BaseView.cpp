// The screen hit of a shown view.
#include "shell/DialogUtil/BaseView.h"

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"

namespace DialogUtil {

void BaseView::ShowInternal() {
  AndroidIosFirebaseAnalyticsManager::SendScreenHit(Name());
}

}  // namespace DialogUtil
