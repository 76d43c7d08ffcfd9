// The race popup's template and its two forms.
#include "BeeMeta/RaceDialog.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "BeeMeta/BeeMetaManager.h"
#include "BeeMeta/StartDialog.h"
#include "engine/Localization.h"
#include "engine/PopupDatabase.h"
#include "engine/Process.h"
#include "engine/Widgets.h"
#include "lang/StringHash.h"
#include "shell/Dialogs/PopupLayout.h"

namespace {

namespace pal = engine::palette;

// Kept in the process state and not in a plain static; Show writes the handle and Instance reads
// it.
struct RaceDialogStatics {
  engine::Handle<RaceDialog> instance;
};

constexpr float kPanelHeight = 1560;
// Only the labels use these amounts. The payout comes from RacingBeeUnit::Prize, so both have to
// change together.
constexpr int kPrizes[] = {200, 100, 50};

}  // namespace

// Show calls this every time; the name check keeps the template from being registered twice.
void RaceDialog::Register() {
  if (!engine::PopupDatabase::Contains(kName)) {
    engine::PopupDatabase::Register(std::string(kName), Build);
  }
}

// Lays out the popup and stores the handles that FillMeta later writes through. Prize texts are
// left empty here, since their wording depends on the language at the time of showing.
void RaceDialog::Build(engine::GameObject& root) {
  PopupLayout::Panel panel = PopupLayout::CreatePanel(root, kPanelHeight, "locked_popup_bee_race", {});
  // One line above the countdown, so no second line falls under it.
  panel.title.SetFontSize(52);
  panel.title.rectTransform().Place({0.5F, 1}, {0, -60}, {600, 100});
  auto& popup = root.AddComponent<RaceDialog>();
  engine::Image& pill = engine::Widgets::CreatePanel(panel.panel, "Timer", pal::kCounter, "pill");
  pill.rectTransform().Place({0.5F, 1}, {0, -210}, {340, 76});
  engine::Text& countdown =
      engine::Widgets::CreateText(pill.gameObject(), "Text", "", {.fontSize = 42, .wrap = false});
  countdown.rectTransform().Stretch();
  TimerText& timer = pill.gameObject().AddComponent<TimerText>();
  timer.SetTimerLabel(&countdown);
  popup.TimerText_ = &timer;

  panel.message.rectTransform().Place({0.5F, 1}, {0, -300}, {800, 110});
  panel.message.SetFontSize(38);
  popup._infoText = &panel.message;

  for (int i = 0; i < 3; ++i) {
    engine::Image& prize = engine::Widgets::CreateImage(panel.panel, "Prize " + std::to_string(i + 1),
                                                        "prize_" + std::to_string(i + 1));
    // The centres step by 300 and sit 110 to the left to leave room for the text: x is -410, -110
    // and 190.
    prize.rectTransform().Place({0.5F, 1}, {static_cast<float>(i - 1) * 300 - 110, -430}, {56, 56});
    // Room for "200 Münzen" before the next prize.
    engine::Text& text = engine::Widgets::CreateText(
        prize.gameObject(), "Text", "",
        {.fontSize = 30, .alignment = engine::TextAnchor::MiddleLeft, .wrap = false});
    text.rectTransform().Place({1, 0.5F}, {228, 0}, {220, 60});
    popup._prizeTexts[static_cast<std::size_t>(i)] = &text;
  }

  popup._playerUnit = &RacingBeeUnit::Create(panel.panel, "Player lane");
  engine::RectTransform::Of(popup._playerUnit->gameObject())
      .Place({0.5F, 1}, {0, -530}, {RacingBeeUnit::kLaneWidth, RacingBeeUnit::kLaneHeight});
  for (int i = 0; i < kOpponents; ++i) {
    RacingBeeUnit& lane = RacingBeeUnit::Create(panel.panel, "Lane " + std::to_string(i + 1));
    // Lanes go down in steps of 150, at y -690, -840, -990 and -1140, below the player's lane at
    // -530.
    engine::RectTransform::Of(lane.gameObject())
        .Place({0.5F, 1}, {0, -690 - static_cast<float>(i) * 150},
               {RacingBeeUnit::kLaneWidth, RacingBeeUnit::kLaneHeight});
    popup._units[static_cast<std::size_t>(i)] = &lane;
  }

  engine::Button& exit = PopupLayout::AddButton(panel.panel, "Exit", "OK", 0, pal::kGreen);
  // The click goes through OnExitClicked, so FillMeta can change what the button does by replacing
  // _exitAction, without subscribing again.
  exit.OnClick().Subscribe(popup, [&popup] { popup.OnExitClicked(); });
  popup._exitButton = &exit;
}

void RaceDialog::Show() {
  Register();
  RaceDialog* popup = ShowInternal<RaceDialog>(kName);
  if (popup == nullptr) {
    return;
  }
  engine::Process::Current().State<RaceDialogStatics>().instance = popup;
  // A plain close until FillMeta picks the action, so the button works even before the race data
  // is ready.
  popup->_exitAction = [popup] { popup->OnBackPressed(); };
  // Clears listeners left from an earlier showing, so one event cannot fill the popup twice.
  popup->Unsubscribe();
  BeeMetaManager::OnMetaPrepared().Subscribe(*popup, [popup] { popup->FillMeta(); });
  BeeMetaManager::OnRaceFinishedEvent().Subscribe(*popup, [popup] { popup->EndGame(); });
  // Comes last so that the listeners are already in place when the data is reported ready.
  BeeMetaManager::LoadPreparedMetaData();
}

void RaceDialog::Hide() {
  if (RaceDialog* popup = Instance()) {
    popup->OnBackPressed();
  }
}

RaceDialog* RaceDialog::Instance() {
  return engine::Process::Current().State<RaceDialogStatics>().instance.Get();
}

void RaceDialog::EndGame() {
  FillMeta();
}

// Refills the popup from the manager's current state and chooses its running or decided form. It
// can run several times for one showing, on prepared data and again at the race's end, so each
// step must stand being repeated.
void RaceDialog::FillMeta() {
  const std::string coins = engine::Localization::Translate("coins");
  for (std::size_t i = 0; i < _prizeTexts.size(); ++i) {
    _prizeTexts[i]->SetText(std::to_string(kPrizes[i]) + " " + coins);
  }

  std::vector<BeePlayerData> opponents;
  int place = 0;
  for (const BeePlayerData& participant : BeeMetaManager::GetSortedPlayersList()) {
    if (participant.IsPlayer) {
      _playerUnit->SetUnitInfo(participant);
      place = participant.CurrentPlace;
    } else {
      opponents.push_back(participant);
    }
  }
  // By a hash of the nickname, so each opponent keeps its lane whatever its place.
  std::stable_sort(opponents.begin(), opponents.end(), [](const BeePlayerData& a, const BeePlayerData& b) {
    return lang::StringHash::Of(a.PlayerInfo.Name) < lang::StringHash::Of(b.PlayerInfo.Name);
  });
  // Bounded by both sizes, so a short opponent list leaves the remaining lanes as they were.
  for (std::size_t i = 0; i < _units.size() && i < opponents.size(); ++i) {
    _units[i]->SetUnitInfo(opponents[i]);
  }

  if (BeeMetaManager::IsFinished()) {
    BeeMetaManager::SetIsFinishDialogShowed(true);
    CancelInvoke(kCountdownCall);
    // Places are 0-based, so 0 to 2 win a prize. For those the exit button claims it, and the race
    // ends when the claim has run. From place 3 on, the button ends the race itself before
    // closing.
    if (place <= 2) {
      _exitAction = [this, place] { _playerUnit->Claim(place); };
    } else {
      _exitAction = [this] {
        BeeMetaManager::EndMetaRace();
        OnBackPressed();
      };
    }
    PopupLayout::LabelOf(*_exitButton).SetText(engine::Localization::Translate(place <= 2 ? "take" : "OK"));
    engine::Popup* own = popup();
    // The flag stops a second fill of the decided form from adding another listener, which would
    // open the start dialog twice.
    if (own != nullptr && !_newRaceOffered) {
      _newRaceOffered = true;
      // A new race is offered as soon as this one is closed.
      auto subscription = std::make_shared<engine::Subscription>();
      *subscription = own->OnHideFinished().Subscribe([subscription] {
        subscription->Unsubscribe();
        StartDialog::Show(false);
      });
    }
    UpdateCountdown();
    // The text counts places from 1, so place 2 is announced as 3.
    _infoText->SetText(engine::Localization::Format("bee_race_end_message", place + 1));
  } else {
    // Drops the repeat of an earlier fill before starting a new one, so only one countdown runs.
    CancelInvoke(kCountdownCall);
    InvokeRepeating(std::string(kCountdownCall), 0, 1, [this] { UpdateCountdown(); });
    _exitAction = [this] { OnBackPressed(); };
    _infoText->SetText(engine::Localization::Format("bee_race_info", BeeMetaManager::LevelToReach()));
  }
}

void RaceDialog::UpdateCountdown() {
  // Fractions are cut off: 1.9 seconds shows as 1, and 0.9 already counts as finished.
  const auto seconds = static_cast<std::int32_t>(std::trunc(BeeMetaManager::TimerTime()));
  if (seconds <= 0) {
    TimerText_->SetCustomText(engine::Localization::Translate("timer_finished_race"));
  } else {
    TimerText_->UpdateTimer(seconds);
  }
}

void RaceDialog::OnExitClicked() {
  if (_exitAction) {
    _exitAction();
  }
}

void RaceDialog::OnBackPressed() {
  Unsubscribe();
  HideInternal();
}

// Covers a popup that is disabled without passing through OnBackPressed; neither the listeners nor
// the countdown may go on working on it.
void RaceDialog::OnDisable() {
  Unsubscribe();
  CancelInvoke(kCountdownCall);
}

void RaceDialog::Unsubscribe() {
  BeeMetaManager::OnMetaPrepared().Unsubscribe(*this);
  BeeMetaManager::OnRaceFinishedEvent().Unsubscribe(*this);
}
