// The two players' turns.
#include "plant/CustomVideoPlayer.h"

namespace plant {

// Loops a clip by handing the picture from one player to the other. SetUp must come first, since
// the other methods dereference its handles; Play then starts A and prepares B, and once the loop
// subscription is on, each end of a clip calls TakeTurn with the roles swapped.
void CustomVideoPlayer::SetUp(engine::VideoPlayer& playerA, engine::VideoPlayer& playerB,
                              engine::RawImage& renderImage) {
  _playerA = &playerA;
  _playerB = &playerB;
  _renderImage = &renderImage;
  Show(playerA);
}

void CustomVideoPlayer::Show(engine::VideoPlayer& player) {
  player_ = &player;
  _renderImage->SetPlayer(&player);
}

void CustomVideoPlayer::Play(std::shared_ptr<const engine::VideoClip> videoClip) {
  Show(*_playerA);
  _playerA->SetClip(videoClip);
  _playerA->Play();
  // Once a preparation has been reported, later calls of Play add no listener and the event is not
  // raised again.
  if (!_isPlayerPreparedOnAwake) {
    preparedListening_ = _playerA->OnPrepareCompleted().Subscribe([this](engine::VideoPlayer&) {
      preparedListening_.Unsubscribe();
      _isPlayerPreparedOnAwake = true;
      onPlayerPreparedOnAwake_.Invoke();
    });
  }
  _playerB->SetClip(std::move(videoClip));
  _playerB->Prepare();
}

void CustomVideoPlayer::SetOnLoopPointReachedSubscription(bool enable) {
  loopListeningA_.Unsubscribe();
  loopListeningB_.Unsubscribe();
  if (!enable) {
    return;
  }
  loopListeningA_ = _playerA->OnLoopPointReached().Subscribe(
      [this](engine::VideoPlayer&) { TakeTurn(*_playerA, *_playerB); });
  loopListeningB_ = _playerB->OnLoopPointReached().Subscribe(
      [this](engine::VideoPlayer&) { TakeTurn(*_playerB, *_playerA); });
}

void CustomVideoPlayer::TakeTurn(engine::VideoPlayer& ended, engine::VideoPlayer& next) {
  // The next player is shown and started before the ended one stops, so the picture is not left on
  // a stopped player; the ended one then prepares for its next turn.
  Show(next);
  next.Play();
  ended.Stop();
  ended.Prepare();
}

void CustomVideoPlayer::SetPlaybackSpeed(float speed) {
  _playerA->SetPlaybackSpeed(speed);
  _playerB->SetPlaybackSpeed(speed);
}

void CustomVideoPlayer::SetRenderImageEnable(bool enable) {
  _renderImage->SetEnabled(enable);
}

}  // namespace plant
