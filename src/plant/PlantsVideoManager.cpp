// The queued plant video sequences and the speed-up while one waits for its clip's end.
#include "plant/PlantsVideoManager.h"

#include "core/Console.h"
#include "engine/Process.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "plant/PlantsDataManager.h"
#include "plant/PlantsSoundManager.h"

namespace plant {
namespace {

// Runs the requested video sequences one at a time from a queue. Each run waits for the clip
// showing to end, plays one growth or transition clip, leaves the looping clip on and starts the
// next run. A request made while enough of the showing clip remains lets Update set the playback
// speed from a curve. Clear raises the generation, and a run that resumes with an older number
// stops, which is why the number is compared again after the waits.
PlantGraphicType TransitionOf(bool started, const Plant& plant) {
  if (started) {
    return plant.InteractType == PlantInteractType::Sunbathing ? PlantGraphicType::IdleToSunbathing
                                                               : PlantGraphicType::IdleToMusic;
  }
  return plant.InteractTypePrevious == PlantInteractType::Sunbathing ? PlantGraphicType::SunbathingToIdle
                                                                     : PlantGraphicType::MusicToIdle;
}

// Seconds that must remain of the clip showing for a change to speed it up.
constexpr double kAccelerateAtLeft = 0.5;

}  // namespace

PlantsVideoManager& PlantsVideoManager::Instance() {
  return engine::Process::Current().State<PlantsVideoManager>();
}

void PlantsVideoManager::Init() {
  if (const PlantsConfigManager* config = configManager_.Get()) {
    _videoAccelerationCurve = config->GetVideoAccelerationCurve();
    _videoSlowdownCurve = config->GetVideoSlowdownCurve();
  }
}

void PlantsVideoManager::ChangePlantVideoByLevel(CustomVideoPlayer& customVideoPlayer) {
  Request(customVideoPlayer, Sequence::Growth);
}

void PlantsVideoManager::ChangePlantVideoByInteractType(CustomVideoPlayer& customVideoPlayer) {
  Request(customVideoPlayer, Sequence::Interaction);
}

void PlantsVideoManager::Request(CustomVideoPlayer& customVideoPlayer, Sequence sequence) {
  _customVideoPlayer = &customVideoPlayer;
  _videoActions.push_back(sequence);
  _plantId = PlantsDataManager::Instance().GetPlantSelectData().Id;
  const engine::VideoPlayer& showing = customVideoPlayer.Player();
  // A 4 s clip at 3.2 s has 0.8 s left and is sped up; at 3.6 s only 0.4 s remain, and it ends at
  // its present speed.
  if (showing.Clip() != nullptr && showing.Clip()->Length() - showing.Time() >= kAccelerateAtLeft) {
    _videoCurveTime = 0;
    _needAccelerateVideo = true;
  }
  // A running sequence starts the next one itself when it ends, so only an idle queue needs a
  // start here.
  if (!IsQueueProcessing_) {
    StartNext();
  }
}

void PlantsVideoManager::StartNext() {
  if (_videoActions.empty()) {
    IsQueueProcessing_ = false;
    _needAccelerateVideo = false;
    _needSlowdownVideo = false;
    // Otherwise the last speed taken from a curve would stay on the player after the queue has
    // emptied.
    if (CustomVideoPlayer* player = _customVideoPlayer.Get()) {
      player->SetPlaybackSpeed(1);
    }
    return;
  }
  IsQueueProcessing_ = true;
  const Sequence next = _videoActions.front();
  _videoActions.pop_front();
  // The run keeps the generation of this moment, so a later Clear leaves it with an outdated
  // number.
  Run(next, generation_);
}

engine::Task<> PlantsVideoManager::WaitForEnd(std::uint64_t generation) {
  CustomVideoPlayer* player = _customVideoPlayer.Get();
  if (player == nullptr) {
    co_return;
  }
  // Reset before subscribing, or the end of an earlier clip would finish this wait at once.
  ended_ = false;
  endListening_ =
      player->Player().OnLoopPointReached().Subscribe([this](engine::VideoPlayer&) { ended_ = true; });
  auto end = engine::WaitUntil([this, generation] {
    // The wait ends with the clip, after a Clear, or when the player is gone. It does not report
    // which, so the callers check the generation and fetch the player again.
    return ended_ || generation != generation_ || _customVideoPlayer.Get() == nullptr;
  });
  co_await end;
  endListening_.Unsubscribe();
}

engine::Task<> PlantsVideoManager::PlayAndWait(PlantGraphicType type, int level, std::uint64_t generation) {
  std::shared_ptr<const engine::VideoClip> clip =
      PlantsDataManager::Instance().GetPlantVideoClipAsset(_plantId, level, type);
  CustomVideoPlayer* player = _customVideoPlayer.Get();
  if (clip == nullptr || player == nullptr) {
    Debugging::Console::LogError("PlantsVideoManager: no " + std::string(EnumMemberName(type)) + " clip of " +
                                 _plantId + " level " + std::to_string(level) + "; the step is skipped");
    // A missing clip costs one frame instead of a wait for an end that belongs to another clip.
    auto skip = engine::NextFrame();
    co_await skip;
    co_return;
  }
  player->Play(std::move(clip));
  engine::Task<> end = WaitForEnd(generation);
  co_await end;
}

engine::Task<> PlantsVideoManager::Run(Sequence sequence, std::uint64_t generation) {
  CustomVideoPlayer* player = _customVideoPlayer.Get();
  if (player == nullptr) {
    StartNext();
    co_return;
  }
  // Stays off while the sequence itself waits for clip ends, and is turned on again once the
  // looping clip has been chosen.
  player->SetOnLoopPointReachedSubscription(false);
  engine::Task<> showing = WaitForEnd(generation);
  co_await showing;
  if (generation != generation_) {
    co_return;
  }
  PlantsDataManager& data = PlantsDataManager::Instance();
  PlantGraphicType loop = PlantGraphicType::Idle;
  // Read after the wait, so the level is the one the plant has now, not the one at the request.
  int level = data.GetPlant(_plantId).Level;
  if (sequence == Sequence::Growth) {
    engine::Task<> grow = PlayAndWait(PlantGraphicType::Grow, level, generation);
    co_await grow;
  } else {
    engine::Task<> transition = PlayAndWait(
        TransitionOf(data.GetPlantSelectData().InteractStarted, data.GetPlant(_plantId)), level, generation);
    co_await transition;
    if (generation != generation_) {
      co_return;
    }
    // Read again at this clip's end: the interaction may have completed meanwhile.
    const Plant& plant = data.GetPlant(_plantId);
    level = plant.Level;
    // With Music started the loop is the Music clip; once the interaction is over it is Idle, even
    // if the transition just played led into Music.
    loop = data.GetPlantSelectData().InteractStarted
               ? data.GetPlantGraphicTypeByInteractStateAndType(true, plant.InteractType)
               : PlantGraphicType::Idle;
  }
  // The player is fetched anew because it may have gone during the waits; the pointer from the
  // start of the run must not be used past them.
  if (generation != generation_ || (player = _customVideoPlayer.Get()) == nullptr) {
    co_return;
  }
  // Without a loop clip the error is logged and the run still goes on, so the queue does not
  // stall.
  if (std::shared_ptr<const engine::VideoClip> clip = data.GetPlantVideoClipAsset(_plantId, level, loop)) {
    player->Play(std::move(clip));
  } else {
    Debugging::Console::LogError("PlantsVideoManager: no " + std::string(EnumMemberName(loop)) + " clip of " +
                                 _plantId + " level " + std::to_string(level) + " to loop");
  }
  player->SetOnLoopPointReachedSubscription(true);
  // The sound changes only here, when the transition is over, and not at the request. Growth
  // leaves it alone.
  if (sequence == Sequence::Interaction) {
    if (data.GetPlantSelectData().InteractStarted) {
      PlantsSoundManager::Instance().PlayInteractSound(data.GetPlant(_plantId).InteractType);
    } else {
      PlantsSoundManager::Instance().StopSound(true);
    }
  }
  if (_videoActions.empty() && _needAccelerateVideo) {
    EndAcceleration();
  }
  // The next run begins by waiting for the loop clip just set to end, so that clip plays between
  // two queued sequences.
  StartNext();
}

void PlantsVideoManager::EndAcceleration() {
  _videoCurveTime = 0;
  _needAccelerateVideo = false;
  _needSlowdownVideo = true;
}

void PlantsVideoManager::Update() {
  const PlantsConfigManager* config = configManager_.Get();
  CustomVideoPlayer* player = _customVideoPlayer.Get();
  // Outside a running queue the playback speed is left untouched.
  if (config == nullptr || !config->IsInitialized() || !IsQueueProcessing_ || player == nullptr) {
    return;
  }
  if (_needAccelerateVideo) {
    // The curve is read by the seconds since the last request that restarted it, not by the clip's
    // own position.
    _videoCurveTime += engine::Time::DeltaTime();
    player->SetPlaybackSpeed(_videoAccelerationCurve.Evaluate(_videoCurveTime));
  } else if (_needSlowdownVideo) {
    _videoCurveTime += engine::Time::DeltaTime();
    player->SetPlaybackSpeed(_videoSlowdownCurve.Evaluate(_videoCurveTime));
  }
}

void PlantsVideoManager::Clear() {
  _videoActions.clear();
  IsQueueProcessing_ = false;
  // Ends the waits of a suspended run and makes it return. Without it the run would go on to set
  // clips after the queue was cleared.
  ++generation_;
  endListening_.Unsubscribe();
}

}  // namespace plant
