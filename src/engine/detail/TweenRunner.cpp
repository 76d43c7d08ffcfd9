// Internal: advancing tweens through delay, loops and completion.
#include "engine/detail/TweenRunner.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/FrameHooks.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Process.h"
#include "engine/Tween.h"
#include "engine/detail/ProcessCore.h"
#include "engine/detail/Suspension.h"

namespace engine::detail {
namespace {

// The eased progress at share `t` of loop `loop`.
float Progress(const TweenState& tween, int loop, double t) {
  const float share = static_cast<float>(t);
  switch (tween.loopType) {
    case LoopType::Restart:
      return EaseValue(tween.ease, share);
    case LoopType::Yoyo:
      // A backward loop plays the forward one in reverse, so its ease is mirrored in time.
      return EaseValue(tween.ease, loop % 2 == 0 ? share : 1 - share);
    case LoopType::Incremental:
      // Whole loops add up, so halfway in eased value through loop 2 the progress is 2.5 and the
      // value keeps moving on from loop to loop.
      return static_cast<float>(loop) + EaseValue(tween.ease, share);
  }
  return share;
}

// Gives the exact end value without going through the ease. A yoyo of 2 loops ends at 0, where it
// began, one of 3 at 1; an incremental tween of 3 loops ends at 3.
float FinalProgress(const TweenState& tween) {
  switch (tween.loopType) {
    case LoopType::Restart:
      return 1;
    case LoopType::Yoyo:
      return tween.loops % 2 == 1 ? 1.0f : 0.0f;
    case LoopType::Incremental:
      return static_cast<float>(tween.loops);
  }
  return 1;
}

void Apply(TweenState& tween, float progress) {
  if (tween.apply) {
    tween.apply(progress);
  }
}

void Step(TweenState& tween, double delta) {
  if (!tween.started) {
    // With a delay of 0.5 and frames of 0.2, `waited` reaches 0.6 in the third frame, which starts
    // the tween and hands 0.1 on to `elapsed`.
    tween.waited += delta;
    if (tween.waited + kTimeSlack < tween.delay) {
      return;
    }
    // The part of this frame after the delay already counts toward the tween.
    delta = std::max(0.0, tween.waited - tween.delay);
    tween.started = true;
    if (tween.start) {
      tween.start();
    }
    // The start callback may have killed this tween, for instance through KillOwnedBy; then no
    // setter may follow. The same test is made after the last Apply.
    if (tween.ended) {
      return;
    }
  }
  tween.elapsed += delta;
  const bool endless = tween.loops < 0;
  // A duration of about zero ends here after one Apply, even for an endless tween, which also
  // keeps the divisions below away from zero.
  if (tween.duration <= kTimeSlack ||
      (!endless && tween.elapsed + kTimeSlack >= tween.duration * tween.loops)) {
    Apply(tween, endless ? 1.0f : FinalProgress(tween));
    if (tween.ended) {
      return;
    }
    // Set before the completion runs, so a kill or count made from there no longer includes this
    // tween.
    tween.ended = true;
    if (tween.onComplete) {
      tween.onComplete();
    }
    return;
  }
  // With duration 2 and elapsed 5 this is loop 2 at share 0.5. The slack can round up to a loop
  // not quite reached, which would make the share slightly negative, hence the clamp.
  const int loop = static_cast<int>(std::floor((tween.elapsed + kTimeSlack) / tween.duration));
  const double t = std::clamp((tween.elapsed - loop * tween.duration) / tween.duration, 0.0, 1.0);
  Apply(tween, Progress(tween, loop, t));
}

}  // namespace

void AdvanceTween(TweenState& tween, double delta) {
  if (tween.ended) {
    return;
  }
  // A tween whose owner is gone ends quietly, without its setter or completion.
  if (tween.owner.serial != 0 && LookupObject(tween.owner) == nullptr) {
    tween.ended = true;
    return;
  }
  try {
    Step(tween, delta);
  } catch (const std::exception& e) {
    // Ending the tween keeps a failing callback from being called again next frame, and the runner
    // goes on with the others.
    tween.ended = true;
    Log::Exception(e);
  } catch (...) {
    tween.ended = true;
    Log::Exception("a non-standard exception escaped a tween's setter or completion");
  }
}

TweenRunner& TweenRunner::Current() {
  return Process::Current().State<TweenRunner>();
}

void TweenRunner::Add(std::shared_ptr<TweenState> tween) {
  if (!hook_.Active()) {
    // Hooked up with the first tween. The callback captures `this`, so the runner must not move or
    // go away while the hook is active.
    hook_ = FrameHooks::Add(FrameStage::DispatchInput, [this] { AdvanceAll(); });
  }
  tweens_.push_back(std::move(tween));
}

int TweenRunner::KillOwnedBy(ObjectId owner) {
  int killed = 0;
  for (const auto& tween : tweens_) {
    if (!tween->ended && tween->owner == owner) {
      // Only marked here and erased at the end of AdvanceAll, so a callback may kill tweens while
      // that loop is running. No completion is called.
      tween->ended = true;
      ++killed;
    }
  }
  return killed;
}

int TweenRunner::CountOwnedBy(ObjectId owner) const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [owner](const auto& tween) {
    return !tween->ended && tween->owner == owner;
  }));
}

void TweenRunner::AdvanceAll() {
  const TimeState& time = Core().time;
  // Tweens made while this pass runs (by a setter or a completion) wait for the next frame.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Copied because a callback may add a tween and so reallocate the vector; the copy keeps this
    // state valid throughout the call.
    std::shared_ptr<TweenState> tween = tweens_[i];
    AdvanceTween(*tween, tween->base == TimeBase::Real ? time.unscaledDelta : time.scaledDelta);
  }
  std::erase_if(tweens_, [](const auto& tween) { return tween->ended; });
}

}  // namespace engine::detail
