// The end-of-level screen's bee button and road.
#include "BeeMeta/BeeMetaIntermediate.h"

#include "BeeMeta/BeeMetaManager.h"
#include "BeeMeta/RaceDialog.h"

// Decides when the end-of-level screen shows the bee button and the road. Setup must hand over
// both before Start, which hides them and calls Activate: a stored race shows both, a race that is
// merely possible shows the button alone. Later a prepared race brings the road in and a cleared
// one takes it away.
void BeeMetaIntermediate::Setup(BeeButton& beeButton, BeeMeta& road) {
  _beeButton = &beeButton;
  _beeMeta = &road;
}

void BeeMetaIntermediate::Start() {
  BeeMetaManager::OnRaceDataCleared().Unsubscribe(*this);
  BeeMetaManager::OnRaceDataCleared().Subscribe(*this, [this] {
    _beeMeta->gameObject().SetActive(false);
    ShowButton();
  });
  BeeMetaManager::OnMetaPrepared().Unsubscribe(*this);
  BeeMetaManager::OnMetaPrepared().Subscribe(*this, [this] {
    // The button is refreshed first, as activating the road runs its OnEnable, which can raise
    // this same event again.
    ShowButton();
    _beeMeta->gameObject().SetActive(true);
  });
  _beeButton->gameObject().SetActive(false);
  _beeMeta->gameObject().SetActive(false);
  Activate();
}

void BeeMetaIntermediate::OnDisable() {
  BeeMetaManager::OnRaceDataCleared().Unsubscribe(*this);
  BeeMetaManager::OnMetaPrepared().Unsubscribe(*this);
}

void BeeMetaIntermediate::Activate() {
  if (BeeMetaManager::MetaStarted()) {
    ShowButton();
    _beeMeta->gameObject().SetActive(true);
  } else if (BeeMetaManager::CheckRacePossibility()) {
    ShowButton();
  } else {
    _beeButton->gameObject().SetActive(false);
  }
}

void BeeMetaIntermediate::ShowMetaIfNeeded() {
  Activate();
}

void BeeMetaIntermediate::ShowButton() {
  _beeButton->gameObject().SetActive(true);
  _beeButton->InitBeeButton();
}

void BeeMetaIntermediate::OnMetaPressed() {
  RaceDialog::Show();
}

void BeeMetaIntermediate::EndGame() {
  _beeMeta->EndGame();
}
