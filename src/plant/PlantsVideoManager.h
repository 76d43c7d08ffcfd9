// The plant video's changes: growth and interaction sequences queued and each performed at the end of the
// clip showing, so a change never cuts a clip, with the playback sped up along a curve while one waits. One
// per run, made on first use.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/AnimationCurve.h"
#include "engine/Handle.h"
#include "engine/Subscription.h"
#include "engine/Task.h"
#include "plant/CustomVideoPlayer.h"
#include "plant/PlantsConfigManager.h"

namespace plant {

class PlantsVideoManager {
 public:
  enum class Sequence { Growth, Interaction };

  static PlantsVideoManager& Instance();

  PlantsConfigManager* ConfigManager() const { return configManager_.Get(); }
  void SetConfigManager(PlantsConfigManager& manager) {
    configManager_ = engine::Handle<PlantsConfigManager>(&manager);
  }

  // Takes the speed curves from the configuration component.
  void Init();
  // Requests the growth sequence (after a level-up).
  void ChangePlantVideoByLevel(CustomVideoPlayer& customVideoPlayer);
  // Requests the interaction sequence (after an interaction starts or completes).
  void ChangePlantVideoByInteractType(CustomVideoPlayer& customVideoPlayer);
  // The per-frame step: the players' speed along the curve while a change is in progress.
  void Update();
  // Empties the queue and lets go of the player showing; speed and flags stay.
  void Clear();

  bool IsQueueProcessing() const { return IsQueueProcessing_; }
  bool IsAccelerating() const { return _needAccelerateVideo; }
  std::size_t QueuedCount() const { return _videoActions.size(); }

 private:
  void Request(CustomVideoPlayer& customVideoPlayer, Sequence sequence);
  void StartNext();
  engine::Task<> Run(Sequence sequence, std::uint64_t generation);
  // Plays the clip and waits for its end; a missing clip is skipped in the next frame with a log line.
  engine::Task<> PlayAndWait(PlantGraphicType type, int level, std::uint64_t generation);
  engine::Task<> WaitForEnd(std::uint64_t generation);
  void EndAcceleration();

  engine::Handle<PlantsConfigManager> configManager_;
  bool IsQueueProcessing_ = false;
  std::deque<Sequence> _videoActions;
  engine::Handle<CustomVideoPlayer> _customVideoPlayer;
  engine::AnimationCurve _videoAccelerationCurve;
  engine::AnimationCurve _videoSlowdownCurve;
  float _videoCurveTime = 0;
  bool _needAccelerateVideo = false;
  bool _needSlowdownVideo = false;
  std::string _plantId;
  // A Clear ends the running sequence: each step checks that its generation is still the current one.
  std::uint64_t generation_ = 0;
  engine::Subscription endListening_;
  bool ended_ = false;
};

}  // namespace plant
