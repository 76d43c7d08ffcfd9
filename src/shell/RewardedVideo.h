// The rewarded video the shell's screens offer for a reward. The ads live above the shell, so they reach it
// through this seam; until they exist the stand-in has no video to show.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/Seam.h"

class InertRewardedVideo;

class RewardedVideo : public engine::Seam<RewardedVideo, InertRewardedVideo> {
 public:
  static constexpr std::string_view kSeamName = "RewardedVideo";

  virtual ~RewardedVideo() = default;

  // Plays a rewarded video for `placement`. Exactly one of the outcomes runs afterwards, possibly before
  // this returns: onCompleted when the reward was earned, onInterrupted otherwise (no video, closed early).
  virtual void Show(std::string_view placement, std::function<void()> onCompleted,
                    std::function<void()> onInterrupted) = 0;
};

// Logs the request and reports it interrupted at once: without ads there is never a video to watch.
class InertRewardedVideo : public RewardedVideo {
 public:
  void Show(std::string_view placement, std::function<void()> onCompleted,
            std::function<void()> onInterrupted) override;
};
