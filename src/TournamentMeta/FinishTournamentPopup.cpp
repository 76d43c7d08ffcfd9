// The tournament result's template, its payment and its close.
#include "TournamentMeta/FinishTournamentPopup.h"

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "TournamentMeta/TournamentMetaManager.h"
#include "engine/Localization.h"
#include "engine/PopupDatabase.h"
#include "engine/Process.h"
#include "engine/Widgets.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/PopupLayout.h"
#include "shell/ResourceAnimator.h"

namespace {

// Written by Show and read by Instance, one per process.
struct FinishPopupStatics {
  engine::Handle<FinishTournamentPopup> instance;
};

}  // namespace

// Show calls this every time, so an already registered template is left alone.
void FinishTournamentPopup::Register() {
  if (!engine::PopupDatabase::Contains(kName)) {
    engine::PopupDatabase::Register(std::string(kName), Build);
  }
}

// Builds the widgets for both outcomes, the prizes and the star with the place; Fill decides which
// of them a result uses.
void FinishTournamentPopup::Build(engine::GameObject& root) {
  PopupLayout::Panel panel = PopupLayout::CreatePanel(root, 1100, "locked_popup_tournament", {});
  auto& popup = root.AddComponent<FinishTournamentPopup>();
  panel.message.rectTransform().Place({0.5F, 1}, {0, -240}, {780, 160});
  popup._infoText = &panel.message;
  const char* sprites[] = {"prize_1", "prize_2", "prize_3", "prize_small"};
  // All four prizes share one position because Fill shows just one of them. The first three are
  // created at size 260, the small one at 200.
  for (std::size_t i = 0; i < popup._rewards.size(); ++i) {
    TournametrRewardObject& reward = TournametrRewardObject::Create(
        panel.panel, "Reward " + std::to_string(i + 1), sprites[i], i < 3 ? 260.0F : 200.0F);
    engine::RectTransform::Of(reward.gameObject()).Place({0.5F, 1}, {0, -420}, {300, 360});
    popup._rewards[i] = &reward;
  }
  engine::Image& star = engine::Widgets::CreateImage(panel.panel, "Star", "star_full");
  star.rectTransform().Place({0.5F, 1}, {0, -430}, {300, 300});
  // The place text is a child of the star, so deactivating this object hides both.
  popup._starImage = &star.gameObject();
  engine::Text& place = engine::Widgets::CreateText(
      star.gameObject(), "Place", "", {.fontSize = 64, .color = engine::palette::kLetterOnColor});
  place.rectTransform().Stretch();
  popup._placeText = &place;
  engine::Button& button = PopupLayout::AddButton(panel.panel, "Button", "take", 0, engine::palette::kGreen);
  button.OnClick().Subscribe(popup, [&popup] { popup.OnButtonPressed(); });
  popup._button = &button;
  popup._buttonText = &PopupLayout::LabelOf(button);
  PopupLayout::AddCloseButton(panel.panel).OnClick().Subscribe(popup, [&popup] { popup.CloseClick(); });
}

// The instance is recorded and the result filled in only if a popup was really shown.
void FinishTournamentPopup::Show(std::pair<int, int> result) {
  Register();
  FinishTournamentPopup* popup = ShowInternal<FinishTournamentPopup>(kName);
  if (popup == nullptr) {
    return;
  }
  engine::Process::Current().State<FinishPopupStatics>().instance = popup;
  popup->Fill(result);
}

FinishTournamentPopup* FinishTournamentPopup::Instance() {
  return engine::Process::Current().State<FinishPopupStatics>().instance.Get();
}

// Places count from 0 here, while the texts show them from 1: a stored place of 0 reads as 1.
void FinishTournamentPopup::Fill(std::pair<int, int> result) {
  _day = result.first;
  _place = result.second;
  _infoText->SetText(engine::Localization::Format("tournament_finish_info", _place + 1));
  // Both bounds are checked because the place is used as an index below; a negative one counts as
  // not rewarded.
  const bool rewarded = _place >= 0 && _place < TournamentMetaManager::REWARDED_PLACES;
  _starImage->SetActive(!rewarded);
  if (rewarded) {
    // Places 0, 1 and 2 have prizes of their own; every further rewarded place shares the small
    // one, so place 3 and place 4 would both use index 3.
    TournametrRewardObject& reward = *_rewards[static_cast<std::size_t>(_place <= 2 ? _place : 3)];
    // Show returns the point the coins later fly from, so it has to run before OnButtonPressed can
    // pay.
    _coinFrom = reward.Show(TournamentMetaManager::GetRewardAmount(_place));
    _buttonText->SetText(engine::Localization::Translate("take"));
  } else {
    _placeText->SetText(engine::Localization::Format("place_symbol", _place + 1));
    _buttonText->SetText(engine::Localization::Translate("its_clear"));
  }
}

// Without a reward the button acts as the close control. With one it pays, drops the cached
// result, reports it and then closes.
void FinishTournamentPopup::OnButtonPressed() {
  if (_place < 0 || _place >= TournamentMetaManager::REWARDED_PLACES) {
    CloseClick();
    return;
  }
  if (_paid) {
    return;
  }
  // Set before the payment starts, so another press while the popup is still closing returns above
  // and pays nothing.
  _paid = true;
  ResourceAnimator::ChangeQuantityAnimated(ResourceItem::Coin, TournamentMetaManager::GetRewardAmount(_place),
                                           _coinFrom, kRewardPurpose, 0.1F, 2.5F);
  // Removing the day's entry keeps a paid result from being offered again. CloseClick at the end
  // does not repeat this or the report, because its own branch covers only places without a
  // reward.
  TournamentMetaManager::RemoveRewardedDataFromCache(_day);
  SendRewardEvent();
  CloseClick();
}

// Closing a rewarded result without pressing the button leaves its cached entry in place, so the
// prize is not lost. A place beyond the rewarded ones has nothing left to collect, so its entry is
// dropped here.
void FinishTournamentPopup::CloseClick() {
  if (_place >= TournamentMetaManager::REWARDED_PLACES) {
    TournamentMetaManager::RemoveRewardedDataFromCache(_day);
    SendRewardEvent();
  }
  HideInternal();
}

// Sends the place as stored, counted from 0, so the popup's place 4 is reported as 3. The reward
// is looked up from the place and not taken from the payment.
void FinishTournamentPopup::SendRewardEvent() {
  AndroidIosFirebaseAnalyticsManager::SendEvent("event_reward_gained",
                                                {{"session_uuid", DataManager::GameSessionID()},
                                                 {"place", _place},
                                                 {"reward", TournamentMetaManager::GetRewardAmount(_place)},
                                                 {"participation_Index", DataManager::TournamentsPlayed()},
                                                 {"event_name", std::string("star_tournament")}},
                                                true);
}
