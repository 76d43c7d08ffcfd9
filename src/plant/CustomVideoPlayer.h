// The plant screen's video: a clip looped without a visible seam by two players taking turns, each prepared
// while the other plays, shown through one picture.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/RawImage.h"
#include "engine/Subscription.h"
#include "engine/VideoPlayer.h"

namespace plant {

class CustomVideoPlayer : public engine::Component {
 public:
  // The two players and the picture, as the screen layout sets them up.
  void SetUp(engine::VideoPlayer& playerA, engine::VideoPlayer& playerB, engine::RawImage& renderImage);

  // A plays the clip from its start; B takes the same clip and prepares it.
  void Play(std::shared_ptr<const engine::VideoClip> videoClip);
  // Looping through the two players on or off; listeners are removed first, so they are never doubled.
  void SetOnLoopPointReachedSubscription(bool enable);
  void SetPlaybackSpeed(float speed);
  void SetRenderImageEnable(bool enable);

  // The player showing now.
  engine::VideoPlayer& Player() const { return *player_; }
  engine::VideoPlayer& PlayerA() const { return *_playerA; }
  engine::VideoPlayer& PlayerB() const { return *_playerB; }
  engine::RawImage& RenderImage() const { return *_renderImage; }
  bool IsPlayerPreparedOnAwake() const { return _isPlayerPreparedOnAwake; }
  engine::Event<>& OnPlayerPreparedOnAwake() { return onPlayerPreparedOnAwake_; }

 private:
  void TakeTurn(engine::VideoPlayer& ended, engine::VideoPlayer& next);
  void Show(engine::VideoPlayer& player);

  engine::Handle<engine::VideoPlayer> _playerA;
  engine::Handle<engine::VideoPlayer> _playerB;
  engine::Handle<engine::RawImage> _renderImage;
  engine::Handle<engine::VideoPlayer> player_;
  bool _isPlayerPreparedOnAwake = false;
  engine::Event<> onPlayerPreparedOnAwake_;
  engine::Subscription preparedListening_;
  engine::Subscription loopListeningA_;
  engine::Subscription loopListeningB_;
};

}  // namespace plant
