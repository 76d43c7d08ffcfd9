// The tournament offer's template, its counting and its start.
#include "TournamentMeta/TournamentInfoPopup.h"

#include <cmath>

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "TournamentMeta/TournamentMetaManager.h"
#include "engine/Localization.h"
#include "engine/PopupDatabase.h"
#include "engine/Process.h"
#include "engine/Widgets.h"
#include "game/EndGameDialog.h"
#include "game/GameDialog.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/PopupLayout.h"
#include "shell/Dialogs/ProfileDialog.h"
#include "shell/pack/PacksDataManager.h"

namespace {

// Builds the tournament offer popup, counts each showing and leads from it into a level. Show
// makes sure the template is registered, gets the popup, remembers it in per-process state and
// calls Fill, which starts a countdown repeated every second and reports the offer. The start
// button opens the game directly or by way of the profile dialog, then closes the popup. The
// repeating call is cancelled in both HideInternal and OnDisable, so it ends whichever of them
// runs.
struct InfoPopupStatics {
  engine::Handle<TournamentInfoPopup> instance;
};

}  // namespace

// Show calls this each time, so the Contains check keeps the template from being registered twice.
void TournamentInfoPopup::Register() {
  if (!engine::PopupDatabase::Contains(kName)) {
    engine::PopupDatabase::Register(std::string(kName), Build);
  }
}

void TournamentInfoPopup::Build(engine::GameObject& root) {
  PopupLayout::Panel panel =
      PopupLayout::CreatePanel(root, 1100, "locked_popup_tournament", "tournament_offer_info");
  auto& popup = root.AddComponent<TournamentInfoPopup>();
  engine::Image& icon = engine::Widgets::CreateImage(panel.panel, "Trophy", "mode_trophy");
  icon.rectTransform().Place({0.5F, 1}, {0, -240}, {200, 200});
  engine::Image& pill = engine::Widgets::CreatePanel(panel.panel, "Timer", engine::palette::kCounter, "pill");
  pill.rectTransform().Place({0.5F, 1}, {0, -460}, {360, 90});
  engine::Text& countdown =
      engine::Widgets::CreateText(pill.gameObject(), "Text", "", {.fontSize = 44, .wrap = false});
  countdown.rectTransform().Stretch();
  TimerText& timer = pill.gameObject().AddComponent<TimerText>();
  timer.SetTimerLabel(&countdown);
  // UpdateCountdown uses this handle without a null check, so the template has to set it before
  // Fill runs.
  popup.TimerText_ = &timer;
  panel.message.rectTransform().Place({0.5F, 1}, {0, -580}, {780, 200});
  PopupLayout::AddButton(panel.panel, "Start", "play_small", 0, engine::palette::kGreen)
      .OnClick()
      .Subscribe(popup, [&popup] { popup.OnStartButtonPressed(); });
  PopupLayout::AddCloseButton(panel.panel).OnClick().Subscribe(popup, [&popup] { popup.OnBackPressed(); });
}

void TournamentInfoPopup::Show(bool isAutoOffer) {
  Register();
  TournamentInfoPopup* popup = ShowInternal<TournamentInfoPopup>(kName);
  // Without a popup the offer is neither counted nor reported.
  if (popup == nullptr) {
    return;
  }
  engine::Process::Current().State<InfoPopupStatics>().instance = popup;
  popup->Fill(isAutoOffer);
}

TournamentInfoPopup* TournamentInfoPopup::Instance() {
  return engine::Process::Current().State<InfoPopupStatics>().instance.Get();
}

void TournamentInfoPopup::Fill(bool isAutoOffer) {
  // Draws the time at once, as the repeating call first fires a second later.
  UpdateCountdown();
  InvokeRepeating(std::string(kCountdownCall), 1, 1, [this] { UpdateCountdown(); });
  // The counters go up before the event is built, so the event includes this showing: after 4
  // earlier offers it carries index 5. A manual offer leaves the automatic counter as it was but
  // still reports it.
  DataManager::SetTournamentOffersShowed(DataManager::TournamentOffersShowed() + 1);
  if (isAutoOffer) {
    DataManager::SetTournamentAutoOffersShowed(DataManager::TournamentAutoOffersShowed() + 1);
  }
  AndroidIosFirebaseAnalyticsManager::SendEvent(
      "event_open_offer",
      {{"session_uuid", DataManager::GameSessionID()},
       {"offer_index", DataManager::TournamentOffersShowed()},
       {"offer_auto_index", DataManager::TournamentAutoOffersShowed()},
       {"offer_type", std::string(isAutoOffer ? "auto" : "manually")},
       {"participation_Index", DataManager::TournamentsPlayed()},
       {"event_name", std::string("star_tournament")}},
      true);
}

void TournamentInfoPopup::UpdateCountdown() {
  // Truncation drops the part of a second, so 59.9 is shown as 59.
  TimerText_->UpdateTimer(
      static_cast<std::int32_t>(std::trunc(TournamentMetaManager::RunningTournamentTimerSeconds())));
}

void TournamentInfoPopup::OpenGame() {
  GameDialog::Show(GameState::Regular, PacksDataManager::LastUnlockedPackId(), true);
}

void TournamentInfoPopup::OnStartButtonPressed() {
  if (DataManager::UserProfileConfigured()) {
    OpenGame();
  } else {
    // OpenGame is static and the callback captures nothing, so it can run after this popup, hidden
    // just below, is gone.
    ProfileDialog::Show(false, [] { OpenGame(); });
  }
  HideInternal();
  if (EndGameDialog::IsVisible()) {
    EndGameDialog::Hide();
  }
}

void TournamentInfoPopup::OnBackPressed() {
  HideInternal();
}

void TournamentInfoPopup::HideInternal() {
  CancelInvoke(kCountdownCall);
  BasePopup::HideInternal();
}

void TournamentInfoPopup::OnDisable() {
  CancelInvoke(kCountdownCall);
}
