// The picture finds its hand once.
#include "debug/VideoAds/VideoAdsHandImage.h"

#include "engine/GameObject.h"

// Passes press and release on to the hand looked up here, whose flag the cells poll; without a
// hand, both do nothing.
void VideoAdsHandImage::Awake() {
  hand_ = GetComponentInParent<VideoAdsHand>();
}

void VideoAdsHandImage::Press() {
  if (VideoAdsHand* hand = hand_.Get()) {
    hand->SetPressed(true);
  }
}

void VideoAdsHandImage::Unpress() {
  if (VideoAdsHand* hand = hand_.Get()) {
    hand->SetPressed(false);
  }
}
