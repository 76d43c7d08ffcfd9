// The rewarded video the shell's screens offer for a reward. The ads live above the shell, so they reach it
// through this seam; until they exist the stand-in has no video to show.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/Button.h"
#include "engine/Seam.h"

class InertRewardedVideo;

class RewardedVideo : public engine::Seam<RewardedVideo, InertRewardedVideo> {
 public:
  static constexpr std::string_view kSeamName = "RewardedVideo";

  // What a video button does for its screen: onReadyPress runs on a press while a video can be shown, before
  // the video starts; then exactly one of the outcomes follows that video.
  struct Handlers {
    std::function<void()> onReadyPress;
    std::function<void()> onCompleted;
    std::function<void()> onInterrupted;
  };

  virtual ~RewardedVideo() = default;

  // Makes `button` (its label is its text child) the video button of `placement`.
  virtual void Attach(engine::Button& button, std::string_view placement, Handlers handlers) = 0;
};

// Without ads there is never a video to watch: a press is logged and nothing is promised.
class InertRewardedVideo : public RewardedVideo {
 public:
  void Attach(engine::Button& button, std::string_view placement, Handlers handlers) override;
};
