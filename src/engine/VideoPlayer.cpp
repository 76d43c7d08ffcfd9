// Video playback on the frame clock.
#include "engine/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/VideoFrame.h"

namespace engine {

// Advances a clip's time in each Update and renders a picture only on request. Prepare merely sets
// a flag; the next Update turns it into the prepared state and raises the event, and later Updates
// move the time while playing. SetClip clears those flags, so a new clip needs Play or Prepare
// again, while speed, looping and target texture carry over.
void VideoPlayer::SetClip(std::shared_ptr<const VideoClip> clip) {
  clip_ = std::move(clip);
  prepared_ = false;
  preparing_ = false;
  playing_ = false;
  time_ = 0;
}

void VideoPlayer::Play() {
  if (clip_ == nullptr) {
    return;
  }
  playing_ = true;
  if (!prepared_) {
    Prepare();
  }
}

void VideoPlayer::Stop() {
  playing_ = false;
  time_ = 0;
}

void VideoPlayer::Prepare() {
  if (clip_ != nullptr && !prepared_) {
    preparing_ = true;
  }
}

void VideoPlayer::SetTime(double time) {
  time_ = clip_ != nullptr ? std::clamp(time, 0.0, clip_->Length()) : 0.0;
}

void VideoPlayer::Update() {
  if (clip_ == nullptr) {
    return;
  }
  if (preparing_) {
    // Ready from this frame; playback starts with the next one.
    preparing_ = false;
    prepared_ = true;
    onPrepareCompleted_.Invoke(*this);
    return;
  }
  if (!playing_ || !prepared_) {
    return;
  }
  time_ += static_cast<double>(Time::DeltaTime()) * speed_;
  const double length = clip_->Length();
  if (time_ < length) {
    return;
  }
  if (looping_) {
    // The overshoot is kept: 10.3 in a 10-second clip becomes 0.3. A step across several lengths
    // still raises the event once.
    time_ = std::fmod(time_, length);
  } else {
    time_ = length;
    playing_ = false;
  }
  onLoopPointReached_.Invoke(*this);
}

Texture2D VideoPlayer::CurrentFrame() const {
  if (clip_ == nullptr) {
    return Texture2D(0, 0);
  }
  if (targetTexture_ != nullptr) {
    const Vector2 size = targetTexture_->Size();
    return VideoFrame::Render(*clip_, time_, static_cast<int>(size.x), static_cast<int>(size.y));
  }
  return VideoFrame::Render(*clip_, time_);
}

}  // namespace engine
