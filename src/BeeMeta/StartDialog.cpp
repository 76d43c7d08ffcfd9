// The race offer's template, its counting and its start.
#include "BeeMeta/StartDialog.h"

#include <cmath>
#include <cstdint>

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "BeeMeta/BeeMetaManager.h"
#include "core/IndependentCoroutineProcessor.h"
#include "engine/Localization.h"
#include "engine/PopupDatabase.h"
#include "engine/Process.h"
#include "engine/Widgets.h"
#include "lang/Format.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/PopupLayout.h"
#include "shell/Dialogs/ProfileDialog.h"
#include "shell/MainDialog.h"
#include "shell/pack/PacksDataManager.h"

namespace {

// Offers a bee race in a popup and starts one on request. Show makes sure the template is
// registered, opens the popup, remembers it in per-process state and lets Fill write the texts and
// count the offer. The start button leads through PrepareRace to PrepareMeta, directly or by way
// of the profile dialog, while the close button goes back to the main menu.
struct StartDialogStatics {
  engine::Handle<StartDialog> instance;
};

}  // namespace

void StartDialog::Register() {
  // Show calls this each time, so a repeated call has to leave the existing registration alone.
  if (!engine::PopupDatabase::Contains(kName)) {
    engine::PopupDatabase::Register(std::string(kName), Build);
  }
}

void StartDialog::Build(engine::GameObject& root) {
  PopupLayout::Panel panel = PopupLayout::CreatePanel(root, 1100, "locked_popup_bee_race", {});
  auto& popup = root.AddComponent<StartDialog>();
  engine::Image& icon = engine::Widgets::CreateImage(panel.panel, "Bee", "mode_bee");
  icon.rectTransform().Place({0.5F, 1}, {0, -240}, {200, 200});
  engine::Image& pill =
      engine::Widgets::CreatePanel(panel.panel, "Duration", engine::palette::kCounter, "pill");
  pill.rectTransform().Place({0.5F, 1}, {0, -460}, {360, 90});
  engine::Text& duration =
      engine::Widgets::CreateText(pill.gameObject(), "Text", "", {.fontSize = 52, .wrap = false});
  duration.rectTransform().Stretch();
  panel.message.rectTransform().Place({0.5F, 1}, {0, -580}, {780, 200});
  PopupLayout::AddButton(panel.panel, "Start", "play_small", 0, engine::palette::kGreen)
      .OnClick()
      .Subscribe(popup, [&popup] { popup.PrepareRace(); });
  PopupLayout::AddCloseButton(panel.panel).OnClick().Subscribe(popup, [&popup] { popup.CloseClick(); });
  // Fill and the label accessors dereference these handles unchecked, so they must be set before
  // the template is used.
  popup._durationText = &duration;
  popup._rulesText = &panel.message;
}

void StartDialog::Show(bool isAutoOffer) {
  Register();
  StartDialog* popup = ShowInternal<StartDialog>(kName);
  // Without a popup the offer is neither counted nor reported, and the remembered instance stays
  // as it was.
  if (popup == nullptr) {
    return;
  }
  engine::Process::Current().State<StartDialogStatics>().instance = popup;
  popup->Fill(isAutoOffer);
}

StartDialog* StartDialog::Instance() {
  return engine::Process::Current().State<StartDialogStatics>().instance.Get();
}

std::string StartDialog::DurationText(float seconds) {
  // Fractions of a second are dropped: 3725.9 becomes 3725, which reads "01:02:05" (1 hour, 125 /
  // 60 = 2 minutes, 5 seconds).
  const auto total = static_cast<std::int64_t>(std::trunc(seconds));
  return lang::Format("{0:00}:{1:00}:{2:00}", total / 3600, total % 3600 / 60, total % 60);
}

void StartDialog::Fill(bool isAutoOffer) {
  _durationText->SetText(DurationText(BeeMetaManager::RaceTimeSeconds()));
  _rulesText->SetText(engine::Localization::Format("bee_race_info", BeeMetaManager::LevelToReach()));

  // The counters are raised before the event is sent, so its indexes include this offer. A manual
  // offer raises only the total, and its event repeats the last auto index.
  DataManager::SetBeeRaceOffersShowed(DataManager::BeeRaceOffersShowed() + 1);
  BeeMetaManager::SetLastOfferShowedGlobalLevel(PacksDataManager::LastAvailableGlobalLevelNumber());
  if (isAutoOffer) {
    DataManager::SetBeeRaceAutoOffersShowed(DataManager::BeeRaceAutoOffersShowed() + 1);
  }
  AndroidIosFirebaseAnalyticsManager::SendEvent(
      "bee_race_offer",
      {{"session_uuid", DataManager::GameSessionID()},
       {"offer_index", DataManager::BeeRaceOffersShowed()},
       {"offer_auto_index", DataManager::BeeRaceAutoOffersShowed()},
       {"offer_type", std::string(isAutoOffer ? "auto" : "manually")},
       {"race_index", DataManager::BeeRacePlayed()}},
      true);
}

void StartDialog::PrepareMeta() {
  // A race that is already prepared is loaded as it is; preparing anew happens only when there is
  // none.
  if (BeeMetaManager::IsMetaPrepared()) {
    BeeMetaManager::LoadPreparedMetaData();
  } else {
    // On a runner of its own, so the new race is built after this popup is gone.
    IndependentCoroutineProcessor::StartCoroutineIndependent(BeeMetaManager::PrepareMetaData());
  }
}

void StartDialog::PrepareRace() {
  if (DataManager::UserProfileConfigured()) {
    PrepareMeta();
  } else {
    // The callback captures nothing and PrepareMeta is static, so it can still run after this
    // popup has been hidden below.
    ProfileDialog::Show(false, [] { PrepareMeta(); });
  }
  HideInternal();
}

// No race is prepared here, but the offer stays counted, since Fill did that when the popup
// opened.
void StartDialog::CloseClick() {
  HideInternal();
  MainDialog::Show(false);
}
