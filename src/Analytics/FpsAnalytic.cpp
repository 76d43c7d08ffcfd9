// The frame counter and its two reports.
#include "Analytics/FpsAnalytic.h"

#include <algorithm>
#include <utility>

#include "Analytics/AnalyticsEvents.h"
#include "engine/Handle.h"
#include "engine/Process.h"
#include "engine/Time.h"
#include "engine/Waits.h"

namespace {

struct FpsAnalyticStatics {
  engine::Handle<FpsAnalytic> instance;
};

FpsAnalyticStatics& Statics() {
  return engine::Process::Current().State<FpsAnalyticStatics>();
}

}  // namespace

FpsAnalytic* FpsAnalytic::Instance() {
  return Statics().instance.Get();
}

void FpsAnalytic::Awake() {
  FpsAnalyticStatics& statics = Statics();
  // The first component to wake stays the instance; a later one does not replace it.
  if (!statics.instance) {
    statics.instance = this;
  }
  _gameSessionStartTime = engine::Time::UnscaledTime();
}

void FpsAnalytic::Update() {
  ++_framesAmount;
  // RestartWindow leaves this counter alone, so it runs on across windows for the session average.
  ++_gameSessionFrames;
  if (_firstLagsSkipped) {
    const float dt = engine::Time::UnscaledDeltaTime();
    // The length of an overlong frame is taken out of the average's elapsed time: 600 frames over
    // 15 seconds with one 5-second stall give 600 / 10 = 60.
    if (dt > kLongestCountedFrame) {
      _timeWithoutUpdates += dt;
    }
    const float fps = 1.0F / dt;
    // A zero frame time yields infinity, which fails the upper bound and so never reaches the
    // maximum.
    if (fps > 0 && fps < kFastestCountedFps) {
      _minFpsRepeat = std::min(_minFpsRepeat, fps);
      _maxFpsRepeat = std::max(_maxFpsRepeat, fps);
    }
  } else if (_framesAmount >= FirstFramesForSkip) {
    RestartWindow();
    _firstLagsSkipped = true;
  }
}

void FpsAnalytic::RestartWindow() {
  _framesAmount = 0;
  _trackTimeStart = engine::Time::UnscaledTime();
  _timeWithoutUpdates = 0;
  // Starting the minimum at the largest value and the maximum at zero lets the first counted frame
  // set both.
  _minFpsRepeat = kLargestFinite;
  _maxFpsRepeat = 0;
}

void FpsAnalytic::StartTrackMetaRepeatCoroutine(float repeatInterval) {
  _repeatCoroutine = StartCoroutine(TrackMetaRepeat(repeatInterval));
}

void FpsAnalytic::StopTrackMetaRepeatCoroutine() {
  StopCoroutine(_repeatCoroutine);
  _repeatCoroutine = {};
  _isRepeatCoroutine = false;
}

void FpsAnalytic::StartFrameTimeCoroutine(std::string placement) {
  _frameTimeCoroutine = StartCoroutine(FrameTime(std::move(placement)));
}

// Does nothing when the game is already tracked, so a repeated call does not discard the running
// window.
void FpsAnalytic::StartTrackGame() {
  if (_trackType == TrackType::Game) {
    return;
  }
  RestartWindow();
  _trackType = TrackType::Game;
  _firstLagsSkipped = false;
}

// With force, the window and the skipping of first frames start again even if meta is already
// tracked.
void FpsAnalytic::StartTrackMeta(bool force) {
  if (_trackType == TrackType::Meta && !force) {
    return;
  }
  RestartWindow();
  _trackType = TrackType::Meta;
  _firstLagsSkipped = false;
}

// Keeps the track type and does not skip first frames again.
void FpsAnalytic::Reset() {
  RestartWindow();
}

float FpsAnalytic::GetCurrentAverageFps() const {
  if (!_firstLagsSkipped) {
    return 0;
  }
  const float elapsed = engine::Time::UnscaledTime() - _trackTimeStart - _timeWithoutUpdates;
  // No measured time yet (or only pauses): no rate rather than a division by zero.
  return elapsed > 0 ? static_cast<float>(_framesAmount) / elapsed : 0.0F;
}

void FpsAnalytic::SendResults() const {
  if (_trackType == TrackType::None) {
    return;
  }
  // Covers the time since Awake, including the stalls and first frames that the window's average
  // leaves out.
  const float sessionElapsed = engine::Time::UnscaledTime() - _gameSessionStartTime;
  const float sessionAverage =
      sessionElapsed > 0 ? static_cast<float>(_gameSessionFrames) / sessionElapsed : 0;
  AnalyticsEvents::SendFpsAnalytics(_repeatInterval, _minFpsRepeat, _maxFpsRepeat, GetCurrentAverageFps(),
                                    sessionAverage);
}

// Each round starts a new window and skips the first frames again, so a report covers its own
// interval only.
engine::Routine FpsAnalytic::TrackMetaRepeat(float repeatInterval) {
  _isRepeatCoroutine = true;
  _repeatInterval = repeatInterval;
  while (true) {
    RestartWindow();
    _trackType = TrackType::Meta;
    _firstLagsSkipped = false;
    if (!_isRepeatCoroutine) {
      co_return;
    }
    co_await engine::WaitForSeconds(_repeatInterval);
    SendResults();
  }
}

// Measures from the routine's start to the end of the frame, in milliseconds: 0.016 seconds is
// sent as 16. The placement is taken by value because it is used after the wait, when the caller's
// text may be gone.
engine::Routine FpsAnalytic::FrameTime(std::string placement) {
  const double start = engine::Time::RealtimeSinceStartupAsDouble();
  co_await engine::WaitForEndOfFrame();
  AnalyticsEvents::SendFrameTimeAnalytics(placement,
                                          (engine::Time::RealtimeSinceStartupAsDouble() - start) * 1000.0);
}
