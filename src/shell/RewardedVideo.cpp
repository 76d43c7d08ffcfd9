// The rewarded-video registry and its stand-in.
#include "shell/RewardedVideo.h"

#include <string>

#include "engine/Log.h"
#include "engine/Process.h"

namespace {

struct RewardedVideoState {
  std::shared_ptr<RewardedVideo> current = std::make_shared<InertRewardedVideo>();
};

}  // namespace

RewardedVideo& RewardedVideo::Current() {
  return *engine::Process::Current().State<RewardedVideoState>().current;
}

void RewardedVideo::Use(std::shared_ptr<RewardedVideo> video) {
  engine::Process::Current().State<RewardedVideoState>().current =
      video ? std::move(video) : std::make_shared<InertRewardedVideo>();
}

void InertRewardedVideo::Show(std::string_view placement, std::function<void()> /*onCompleted*/,
                              std::function<void()> onInterrupted) {
  engine::Log::Info("rewarded video for " + std::string(placement) + ": no ads built yet, interrupted");
  if (onInterrupted) {
    onInterrupted();
  }
}
