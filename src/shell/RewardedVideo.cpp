// The rewarded-video registry and its stand-in.
#include "shell/RewardedVideo.h"

#include <string>

#include "engine/Log.h"

void InertRewardedVideo::Show(std::string_view placement, std::function<void()> /*onCompleted*/,
                              std::function<void()> onInterrupted) {
  engine::Log::Info("rewarded video for " + std::string(placement) + ": no ads built yet, interrupted");
  if (onInterrupted) {
    onInterrupted();
  }
}
