// The analytics component that start-up places on the persistent "FirebaseManagers" object.
#pragma once

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"

class FirebaseAnalyticsManager : public AndroidIosFirebaseAnalyticsManager {};
