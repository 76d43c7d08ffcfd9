// The clips' playback: weights step toward their targets by the frame time over the clip length.
#include "Crossword/ConstraintClips.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

// Plays clips by moving each one's weight toward its target and handing the weight to the clip's
// binding. SetTrigger and SetBool choose the target by parameter name, and Update does the moving.
// When two clips share a parameter, Find returns the one added first.
void ConstraintClips::AddClip(std::string parameter, std::string clipName, float length, Binding apply) {
  clips_.push_back({std::move(parameter), std::move(clipName), length, std::move(apply), 0, 0});
}

ConstraintClips::Clip* ConstraintClips::Find(std::string_view parameter) {
  auto found = std::find_if(clips_.begin(), clips_.end(),
                            [&](const Clip& clip) { return clip.parameter == parameter; });
  return found == clips_.end() ? nullptr : &*found;
}

const ConstraintClips::Clip* ConstraintClips::Find(std::string_view parameter) const {
  auto found = std::find_if(clips_.begin(), clips_.end(),
                            [&](const Clip& clip) { return clip.parameter == parameter; });
  return found == clips_.end() ? nullptr : &*found;
}

void ConstraintClips::SetTrigger(std::string_view parameter) {
  if (Clip* clip = Find(parameter)) {
    clip->weight = 0;
    clip->target = 1;
    // The start pose is applied at once, since Update passes a weight on just after moving it.
    if (clip->apply) {
      clip->apply(0);
    }
  }
}

void ConstraintClips::SetBool(std::string_view parameter, bool value) {
  if (Clip* clip = Find(parameter)) {
    clip->target = value ? 1.0F : 0.0F;
  }
}

bool ConstraintClips::GetBool(std::string_view parameter) const {
  const Clip* clip = Find(parameter);
  // Read from the target, so it is true as soon as SetBool asks for it and stays true after a
  // trigger's clip has ended.
  return clip != nullptr && clip->target > 0.5F;
}

float ConstraintClips::ClipLength(std::string_view clipName) const {
  for (const Clip& clip : clips_) {
    if (clip.name == clipName) {
      return clip.length;
    }
  }
  return 0;
}

float ConstraintClips::Weight(std::string_view parameter) const {
  const Clip* clip = Find(parameter);
  return clip == nullptr ? 0 : clip->weight;
}

float ConstraintClips::Remaining(std::string_view parameter) const {
  const Clip* clip = Find(parameter);
  // A 0.4 s clip at weight 0.25 bound for 1 has 0.75 * 0.4 = 0.3 s left.
  return clip == nullptr ? 0 : std::fabs(clip->target - clip->weight) * clip->length;
}

void ConstraintClips::Update() {
  const float delta = engine::Time::DeltaTime();
  for (Clip& clip : clips_) {
    if (clip.weight == clip.target) {
      continue;
    }
    // A frame of 0.02 s moves a 0.4 s clip by 0.05; a clip without length arrives in one step. The
    // clamp lands exactly on the target, which the equality test relies on.
    const float step = clip.length > 0 ? delta / clip.length : 1;
    clip.weight = clip.weight < clip.target ? std::min(clip.target, clip.weight + step)
                                            : std::max(clip.target, clip.weight - step);
    if (clip.apply) {
      // A binding must not add clips: growing the vector would invalidate this loop's iterators.
      clip.apply(clip.weight);
    }
  }
}
