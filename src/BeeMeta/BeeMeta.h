// The bee race's road on the end-of-level screen: five markers that follow the ranking each frame, and the
// fly-in that leads into the race popup once the race is decided.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "BeeMeta/BeePlayer.h"
#include "engine/Animator.h"
#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"

class BeeMeta : public engine::Component {
 public:
  static constexpr int kMarkers = 5;
  static constexpr double kFadeSeconds = 0.3;
  static constexpr double kFlyDelay = 0.5;
  static constexpr float kFlySeconds = 2;

  // A road across the bottom of `parent`, inactive until shown; valid while the parent lives.
  static BeeMeta& Create(engine::GameObject& parent);

  void FillBoard();
  // The race was decided while the road shows: the fly-in, then the race popup.
  void EndGame();
  void OnMetaPressed();

  const std::vector<engine::Handle<BeePlayer>>& Markers() const { return _markers; }
  bool BoardFilled() const { return _boardFilled; }
  const engine::CanvasGroup& FadeGroup() const { return *_fadeGroup; }
  const engine::Animator& RoadAnimator() const { return *_animator; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void UpdateRanking();
  engine::Routine FadeIn();
  engine::Routine PlayEnd();

  engine::Handle<engine::RectTransform> _roadRect;
  std::array<float, kMarkers> _markerDistances{};
  engine::Handle<engine::CanvasGroup> _fadeGroup;
  engine::Handle<engine::Animator> _animator;
  std::vector<engine::Handle<BeePlayer>> _markers;
  bool _boardFilled = false;
  engine::Coroutine _endSequence;
  engine::Coroutine _fade;
};
