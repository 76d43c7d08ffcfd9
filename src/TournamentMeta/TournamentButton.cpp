// The tournament button's faces and its click routing.
#include "TournamentMeta/TournamentButton.h"

#include <cmath>
#include <string>

#include "BeeMeta/EventButtonFace.h"
#include "TournamentMeta/FinishTournamentPopup.h"
#include "TournamentMeta/TournamentInfoPopup.h"
#include "TournamentMeta/TournamentLeaderboard.h"
#include "TournamentMeta/TournamentMetaManager.h"
#include "core/Syncer.h"
#include "engine/Localization.h"
#include "shell/Dialogs/LockedPopup.h"
#include "shell/Dialogs/NoConnectionPopup.h"

// Shows the tournament's current phase on a button and sends clicks to the matching popup. Create
// keeps the face inactive while the parts are set, and then restores its state. On enabling, the
// button either shows its face at once or first has the records loaded or the bots made, listening
// for the moment they are ready. InitTournamentButton then picks the face, and during a tournament
// UpdateButton repeats each second until the time runs out or the button is disabled.
TournamentButton& TournamentButton::Create(engine::GameObject& face, engine::Button* button) {
  const EventButtonFace parts = EventButtonFace::Create(face);
  // Enabled only once its parts are set, as its enable reads them.
  const bool active = face.ActiveSelf();
  face.SetActive(false);
  TournamentButton& made = face.AddComponent<TournamentButton>();
  made.TimerText_ = &parts.timer;
  made._placeText = &parts.placeText;
  made._button = button;
  if (button != nullptr) {
    button->OnClick().Subscribe(made, [&made] { made.OnTournamentButtonClicked(); });
  }
  face.SetActive(active);
  return made;
}

// Unsubscribing first keeps repeated calls from stacking listeners. InitTournamentButton drops the
// subscription again, so it serves one preparation.
void TournamentButton::ListenForPreparation() {
  TournamentMetaManager::OnMetaPrepared().Unsubscribe(*this);
  TournamentMetaManager::OnMetaPrepared().Subscribe(*this, [this] { InitTournamentButton(); });
}

// Three cases: prepared but not loaded records are loaded, a tournament not joined or already
// loaded is shown directly, and a join whose bots are not made yet resumes the preparation.
void TournamentButton::OnEnable() {
  if (TournamentMetaManager::MetaPrepared() && !TournamentMetaManager::IsMetaLoaded()) {
    // Must come before the load, which raises the event before it returns.
    ListenForPreparation();
    TournamentMetaManager::LoadPreparedMetaData();
  } else if (!TournamentMetaManager::MetaStarted() || TournamentMetaManager::MetaPrepared()) {
    InitTournamentButton();
  } else {
    ListenForPreparation();
    StartCoroutine(TournamentMetaManager::PrepareMetaData());
  }
}

void TournamentButton::OnDisable() {
  CancelInvoke(kUpdateCall);
  TournamentMetaManager::OnMetaPrepared().Unsubscribe(*this);
}

void TournamentButton::InitTournamentButton() {
  // Cancelled first because this method can run again while the timer is active, and a second
  // repeat must not be added.
  CancelInvoke(kUpdateCall);
  TournamentMetaManager::OnMetaPrepared().Unsubscribe(*this);
  if (TournamentMetaManager::IsMetaLoaded()) {
    UpdateButton();
    // The first reading may have ended the tournament, which turned the button to its result face.
    if (TournamentMetaManager::IsMetaLoaded()) {
      InvokeRepeating(std::string(kUpdateCall), 1, 1, [this] { UpdateButton(); });
      ShowPlace();
    }
  } else if (TournamentMetaManager::HasTournamentResultToReward()) {
    TimerText_->SetCustomText(engine::Localization::Translate("timer_finished_trnm"));
    // The cached place counts from zero, so 0 is shown as "1".
    SetPlaceText(std::to_string(TournamentMetaManager::CachedTournamentResults().front().second + 1));
  } else {
    TimerText_->SetCustomText(engine::Localization::Translate("new"));
    SetPlaceText("");
  }
  // A click on a waiting result hides the button; running this method shows it again.
  gameObject().SetActive(true);
}

void TournamentButton::ShowPlace() {
  if (const auto& player = TournamentMetaManager::PlayerData()) {
    SetPlaceText(std::to_string(player->CurrentPlace + 1));
  }
}

void TournamentButton::SetPlaceText(std::string text) {
  // The badge goes with its text, so a button without a place shows no empty badge.
  _placeText->gameObject().Parent()->SetActive(!text.empty());
  // The text is moved only after the line above has tested whether it is empty.
  _placeText->SetText(std::move(text));
}

void TournamentButton::UpdateButton() {
  // Read before the loaded check, since the reading itself can end the tournament. Truncation
  // turns a last 0.9 seconds into 0, which shows the finished text.
  const auto seconds = static_cast<std::int32_t>(std::trunc(TournamentMetaManager::TimerTime()));
  if (!TournamentMetaManager::IsMetaLoaded()) {
    // The reading ended the tournament: its record is gone, so only the result face is left to show.
    InitTournamentButton();
    return;
  }
  if (seconds <= 0) {
    TimerText_->SetCustomText(engine::Localization::Translate("timer_finished_trnm"));
    CancelInvoke(kUpdateCall);
  } else {
    TimerText_->UpdateTimer(seconds);
  }
  // The place is redrawn only when a bot finished a level and the ranking was therefore made anew.
  if (TournamentMetaManager::IsMetaLoaded() && TournamentMetaManager::FakePlayerLevelReached()) {
    ShowPlace();
  }
}

// The order of the checks matters: a lost connection blocks everything else, and a waiting result
// is offered before the leaderboard or the invitation to join.
void TournamentButton::OnTournamentButtonClicked() {
  if (!Syncer::Connected()) {
    NoConnectionPopup::Show(
        "Context: TournamentButton; Syncer: condition 'ConnectedMillis < ConnectedPingTime' is false");
  } else if (TournamentMetaManager::IsTournamentLocked()) {
    LockedPopup::Show(LockedPopupType::Tournament);
  } else if (TournamentMetaManager::HasTournamentResultToReward()) {
    FinishTournamentPopup::Show(TournamentMetaManager::CachedTournamentResults().front());
    gameObject().SetActive(false);
  } else if (TournamentMetaManager::MetaStarted()) {
    TournamentLeaderboard::Show();
  } else {
    TournamentInfoPopup::Show(false);
  }
}

void TournamentButton::PrepareMetaIfNeeded(bool agree) {
  if (!agree) {
    return;
  }
  // Subscribed before either branch, because the loading one raises the event during the call.
  ListenForPreparation();
  if (TournamentMetaManager::IsMetaLoaded()) {
    TournamentMetaManager::LoadPreparedMetaData();
  } else {
    StartCoroutine(TournamentMetaManager::PrepareMetaData());
  }
}
