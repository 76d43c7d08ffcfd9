// The rewarded video the shell's screens offer for a reward. The ads live above the shell, so they reach it
// through this seam; until they exist the stand-in has no video to show.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;

  // Plays a rewarded video for `placement`. Exactly one of the outcomes runs afterwards, possibly before
  // this returns: onCompleted when the reward was earned, onInterrupted otherwise (no video, closed early).
  virtual void Show(std::string_view placement, std::function<void()> onCompleted,
                    std::function<void()> onInterrupted) = 0;

  // The video in use; the stand-in until set.
  static RewardedVideo& Current();
  // Installs `video` (nullptr restores the stand-in).
  static void Use(std::shared_ptr<RewardedVideo> video);
};

// Logs the request and reports it interrupted at once: without ads there is never a video to watch.
class InertRewardedVideo : public RewardedVideo {
 public:
  void Show(std::string_view placement, std::function<void()> onCompleted,
            std::function<void()> onInterrupted) override;
};
