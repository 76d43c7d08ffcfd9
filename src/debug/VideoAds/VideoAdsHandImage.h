// The hand's picture: its press animation tells the hand when the finger touches and leaves the board.
#pragma once

#include "debug/VideoAds/VideoAdsHand.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class VideoAdsHandImage : public engine::Component {
 public:
  // The hand found among the parents when created; null without one.
  VideoAdsHand* Hand() const { return hand_.Get(); }

  // Called by the hand's animation; set the hand's pressed flag.
  void Press();
  void Unpress();

 protected:
  void Awake() override;

 private:
  engine::Handle<VideoAdsHand> hand_;
};
