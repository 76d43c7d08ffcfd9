// Counts frames all the time and reports how smoothly the game draws: the frame rate over a measuring window
// ("fps", repeated at an interval) and the time a frame takes to finish after a costly step ("frame_time").
#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Routine.h"

class FpsAnalytic : public engine::Component {
 public:
  enum class TrackType { None = 0, Game = 1, Meta = 2 };

  static constexpr int FirstFramesForSkip = 30;

  // The first FpsAnalytic created in this run, or nullptr; valid until the end of this frame.
  static FpsAnalytic* Instance();

  // Starts one more repeating report routine (every call adds one) and remembers the newest.
  void StartTrackMetaRepeatCoroutine(float repeatInterval);
  // Measures the rest of the current frame and sends "frame_time" for the placement.
  void StartFrameTimeCoroutine(std::string placement);
  // Stops the newest repeating routine; the others send once more and end.
  void StopTrackMetaRepeatCoroutine();
  void StartTrackGame();
  void StartTrackMeta(bool force);
  // Restarts the window; the type and the skipped start-up frames stay.
  void Reset();
  float GetCurrentAverageFps() const;
  void SendResults() const;

  TrackType GetTrackType() const { return _trackType; }

  // The per-frame count; public so that a benchmark can time one frame.
  void Update() override;

 protected:
  void Awake() override;

 private:
  static constexpr float kLargestFinite = std::numeric_limits<float>::max();
  // Frames longer than this are a pause, not a slow frame: they leave the average.
  static constexpr float kLongestCountedFrame = 2.0F;
  static constexpr float kFastestCountedFps = 1000.0F;

  void RestartWindow();
  engine::Routine TrackMetaRepeat(float repeatInterval);
  engine::Routine FrameTime(std::string placement);

  float _trackTimeStart = 0;
  int _framesAmount = 0;
  bool _firstLagsSkipped = false;
  float _timeWithoutUpdates = 0;
  TrackType _trackType = TrackType::None;
  float _gameSessionStartTime = 0;
  int _gameSessionFrames = 0;
  engine::Coroutine _repeatCoroutine;
  engine::Coroutine _frameTimeCoroutine;
  bool _isRepeatCoroutine = false;
  float _repeatInterval = 0;
  float _minFpsRepeat = kLargestFinite;
  float _maxFpsRepeat = 0;
};
