// Moving a referrer request to the main thread.
#include "attribution/AndroidInstallReferrer/PlayInstallReferrerProvider.h"

#include <memory>
#include <utility>

#include "engine/MainThreadQueue.h"

namespace Orvalle::AndroidInstallReferrer {

void PlayInstallReferrerProvider::GetInstallReferrerInfo(PlayInstallReferrerAndroid::Callback callback) {
  engine::MainThreadQueue::Post([callback = std::move(callback)] {
    std::make_shared<PlayInstallReferrerAndroid>()->GetInstallReferrer(callback);
  });
}

}  // namespace Orvalle::AndroidInstallReferrer
