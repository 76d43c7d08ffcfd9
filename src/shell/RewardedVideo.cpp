// The rewarded-video registry and its stand-in.
#include "shell/RewardedVideo.h"
#include "core/Console.h"

#include <string>

void InertRewardedVideo::Show(std::string_view placement, std::function<void()> /*onCompleted*/,
                              std::function<void()> onInterrupted) {
  Debugging::Console::Log("rewarded video for " + std::string(placement) + ": no ads built yet, interrupted");
  if (onInterrupted) {
    onInterrupted();
  }
}
