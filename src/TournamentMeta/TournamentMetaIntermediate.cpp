// The end-of-level screen's tournament button and star banking.
#include "TournamentMeta/TournamentMetaIntermediate.h"

#include <string>

#include "TournamentMeta/TournamentMetaManager.h"
#include "TournamentMeta/TournamentStarBank.h"
#include "shell/DataManager.h"

// Shows the tournament button on the end-of-level screen and, after a short delay, hands the
// earned level stars to the star bank. Enabling the widget subscribes to the rewarded event and
// runs ActivateMeta, which sets the button's visibility and schedules BankStars. Refresh, passed
// to the bank as a callback, ends the subscriptions and has the button show the place.
TournamentMetaIntermediate& TournamentMetaIntermediate::Create(engine::GameObject& holder,
                                                               TournamentButton& button) {
  const bool active = holder.ActiveSelf();
  holder.SetActive(false);
  TournamentMetaIntermediate& widget = holder.AddComponent<TournamentMetaIntermediate>();
  widget._tournamentButton = &button;
  holder.SetActive(active);
  return widget;
}

void TournamentMetaIntermediate::OnEnable() {
  TournamentMetaManager::OnTournamentRewarded().Unsubscribe(*this);
  TournamentMetaManager::OnTournamentRewarded().Subscribe(*this, [this] { ActivateMeta(); });
  ActivateMeta();
}

void TournamentMetaIntermediate::ActivateMeta() {
  const bool needed = TournamentMetaManager::NeedToShowButton();
  _tournamentButton->gameObject().SetActive(needed);
  if (needed && DataManager::LevelStars() > 0) {
    // ActivateMeta also runs on each rewarded event, so a pending call is replaced and the stars
    // are not banked twice.
    CancelInvoke(kBankCall);
    Invoke(std::string(kBankCall), kBankDelay, [this] { BankStars(); });
  }
}

void TournamentMetaIntermediate::BankStars() {
  TournamentStarBank::Bank(
      *this, [this] { BankStars(); }, [this] { Refresh(); },
      engine::RectTransform::Of(_tournamentButton->gameObject()).Position(),
      [self = engine::Handle<TournamentMetaIntermediate>(this)] {
        if (TournamentMetaIntermediate* widget = self.Get()) {
          widget->Refresh();
        }
      });
}

// After this the widget ignores rewarded events until it is enabled again.
void TournamentMetaIntermediate::Refresh() {
  TournamentMetaManager::OnMetaPrepared().Unsubscribe(*this);
  TournamentMetaManager::OnTournamentRewarded().Unsubscribe(*this);
  _tournamentButton->ShowPlace();
}

void TournamentMetaIntermediate::OnDisable() {
  TournamentMetaManager::OnMetaPrepared().Unsubscribe(*this);
  TournamentMetaManager::OnTournamentRewarded().Unsubscribe(*this);
}
