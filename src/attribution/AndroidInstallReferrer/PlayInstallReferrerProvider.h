// The static entry of the install referrer: every request runs on the main thread on a new client.
#pragma once

#include "attribution/AndroidInstallReferrer/PlayInstallReferrerAndroid.h"

namespace Orvalle::AndroidInstallReferrer {

class PlayInstallReferrerProvider {
 public:
  // Returns at once; the callback runs on the main thread, never when the referrer cannot be read.
  static void GetInstallReferrerInfo(PlayInstallReferrerAndroid::Callback callback);
};

}  // namespace Orvalle::AndroidInstallReferrer
