// A player of our video clips, one per component, many at once: it holds its own clip, plays it at a speed
// with the frame time, reports its preparation and the clip's end, and rasterises a frame only when asked.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/RenderTexture.h"
#include "engine/Texture2D.h"
#include "engine/VideoClip.h"

namespace engine {

class VideoPlayer : public Component {
 public:
  // Takes the clip (the player keeps it while it holds it); stops, unprepared, at time 0.
  void SetClip(std::shared_ptr<const VideoClip> clip);
  const std::shared_ptr<const VideoClip>& Clip() const { return clip_; }

  // Plays from the current time; an unprepared clip is prepared first and starts in the frame after.
  void Play();
  // Stops and goes back to time 0; stays prepared.
  void Stop();
  // Readies the clip in the next frame, then raises OnPrepareCompleted.
  void Prepare();
  bool IsPrepared() const { return prepared_; }
  bool IsPlaying() const { return playing_; }

  // Seconds into the clip.
  double Time() const { return time_; }
  void SetTime(double time);
  float PlaybackSpeed() const { return speed_; }
  void SetPlaybackSpeed(float speed) { speed_ = speed; }
  bool IsLooping() const { return looping_; }
  void SetLooping(bool looping) { looping_ = looping; }

  Event<VideoPlayer&>& OnPrepareCompleted() { return onPrepareCompleted_; }
  // Raised when the time reaches the clip's length, once it has wrapped (looping) or stopped at the end.
  Event<VideoPlayer&>& OnLoopPointReached() { return onLoopPointReached_; }

  // The frame at the current time, rasterised now; an empty texture without a clip.
  Texture2D CurrentFrame() const;
  // The render texture the frames are made for: frames take its size (the clip's own without one).
  const RenderTexture* TargetTexture() const { return targetTexture_; }
  void SetTargetTexture(const RenderTexture* texture) { targetTexture_ = texture; }

 protected:
  void Update() override;

 private:
  std::shared_ptr<const VideoClip> clip_;
  const RenderTexture* targetTexture_ = nullptr;
  bool prepared_ = false;
  bool preparing_ = false;
  bool playing_ = false;
  bool looping_ = false;
  double time_ = 0;
  float speed_ = 1;
  Event<VideoPlayer&> onPrepareCompleted_;
  Event<VideoPlayer&> onLoopPointReached_;
};

}  // namespace engine
