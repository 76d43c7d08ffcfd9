// The bee button's faces and its click routing.
#include "BeeMeta/BeeButton.h"

#include <cmath>
#include <string>

#include "BeeMeta/BeeMetaManager.h"
#include "BeeMeta/EventButtonFace.h"
#include "BeeMeta/RaceDialog.h"
#include "BeeMeta/StartDialog.h"
#include "core/Syncer.h"
#include "engine/Localization.h"
#include "shell/Dialogs/LockedPopup.h"
#include "shell/Dialogs/NoConnectionPopup.h"

// Shows either a "play" label or, while a race record is stored, the player's place and the time
// left, and sends a click to the popup that fits the race's state. InitBeeButton picks the face;
// with a race it draws at once and then lets UpdateButton run every second until the countdown
// reaches zero. Create has to come first, as it stores the parts that InitBeeButton reads. The
// events of BeeMetaManager call InitBeeButton again when a race is prepared, decided or cleared.
BeeButton& BeeButton::Create(engine::GameObject& face, engine::Button* button) {
  const EventButtonFace parts = EventButtonFace::Create(face);
  // Enabled only once its parts are set, as its enable reads them.
  const bool active = face.ActiveSelf();
  face.SetActive(false);
  BeeButton& bee = face.AddComponent<BeeButton>();
  bee.TimerText_ = &parts.timer;
  bee._placeContainer = &parts.placeContainer;
  bee._placeText = &parts.placeText;
  bee._button = button;
  if (button != nullptr) {
    button->OnClick().Subscribe(bee, [&bee] { bee.OnBeeButtonClicked(); });
  }
  face.SetActive(active);
  return bee;
}

void BeeButton::OnEnable() {
  BeeMetaManager::OnRaceDataCleared().Unsubscribe(*this);
  BeeMetaManager::OnRaceDataCleared().Subscribe(*this, [this] { InitBeeButton(); });
  BeeMetaManager::OnRaceFinishedEvent().Unsubscribe(*this);
  BeeMetaManager::OnRaceFinishedEvent().Subscribe(*this, [this] { InitBeeButton(); });
}

// Enabling again restores only the two race subscriptions; the ticking and the wait for a prepared
// race come back with the next InitBeeButton.
void BeeButton::OnDisable() {
  CancelInvoke(kUpdateCall);
  BeeMetaManager::OnRaceDataCleared().Unsubscribe(*this);
  BeeMetaManager::OnRaceFinishedEvent().Unsubscribe(*this);
  BeeMetaManager::OnMetaPrepared().Unsubscribe(*this);
}

void BeeButton::InitBeeButton() {
  BeeMetaManager::OnMetaPrepared().Unsubscribe(*this);
  CancelInvoke(kUpdateCall);
  if (BeeMetaManager::MetaStarted()) {
    _placeContainer->SetActive(true);
    // UpdateButton sorts again only after an opponent has advanced, so the first draw needs a
    // fresh ranking here.
    BeeMetaManager::SortPlayers();
    UpdateButton();
    InvokeRepeating(std::string(kUpdateCall), 1, 1, [this] { UpdateButton(); });
  } else {
    TimerText_->SetCustomText(engine::Localization::Translate("play_small"));
    _placeContainer->SetActive(false);
    BeeMetaManager::OnMetaPrepared().Subscribe(*this, [this] { InitBeeButton(); });
  }
  gameObject().SetActive(true);
}

void BeeButton::UpdateButton() {
  // This read can itself announce the decision and so re-enter InitBeeButton; the cancel below
  // then also drops the tick which that nested call started.
  if (BeeMetaManager::TimerTime() <= 0) {
    CancelInvoke(kUpdateCall);
    _placeContainer->SetActive(false);
  } else {
    if (BeeMetaManager::FakePlayerLevelReached()) {
      BeeMetaManager::SortPlayers();
    }
    if (const auto& player = BeeMetaManager::PlayerData()) {
      // Places count from 0, so the leader's 0 is shown as 1.
      _placeText->SetText(std::to_string(player->CurrentPlace + 1));
    }
  }
  const auto seconds = static_cast<std::int32_t>(std::trunc(BeeMetaManager::TimerTime()));
  if (seconds <= 0) {
    TimerText_->SetCustomText(engine::Localization::Translate("timer_finished_race"));
  } else {
    TimerText_->UpdateTimer(seconds);
  }
}

void BeeButton::OnBeeButtonClicked() {
  if (!Syncer::Connected()) {
    NoConnectionPopup::Show(
        "Context: BeeButton; Syncer: condition 'ConnectedMillis < ConnectedPingTime' is false");
  } else if (!BeeMetaManager::CheckRacePossibility()) {
    LockedPopup::Show(LockedPopupType::BeeRace);
  } else if (BeeMetaManager::MetaStarted()) {
    // A decided race whose finish dialog was already shown takes no click.
    if (!(BeeMetaManager::IsFinished() && BeeMetaManager::IsFinishDialogShowed())) {
      RaceDialog::Show();
    }
  } else {
    StartDialog::Show(false);
  }
}
