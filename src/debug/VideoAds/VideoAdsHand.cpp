// The hand's triggers.
#include "debug/VideoAds/VideoAdsHand.h"

// Only the animator's trigger fires here; the Pressed flag that cells read is set separately,
// through SetPressed.
void VideoAdsHand::StartPressAnimation() {
  if (engine::Animator* animator = HandPressAnimator.Get()) {
    animator->SetTrigger("Need press");
  }
}

void VideoAdsHand::StartUnpressAnimation() {
  if (engine::Animator* animator = HandPressAnimator.Get()) {
    animator->SetTrigger("Need unpress");
  }
}
