// The result of a finished tournament: the prize of a rewarded place and its payment, or the final place.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "TournamentMeta/TournametrRewardObject.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Text.h"
#include "engine/Vector2.h"
#include "shell/DialogUtil/BasePopup.h"

class FinishTournamentPopup : public DialogUtil::BasePopup {
 public:
  static constexpr std::string_view kName = "FinishTournamentPopup";
  static constexpr std::string_view kRewardPurpose = "tournament_reward";

  static void Register();
  // `result`: a (day, place) entry of the cached results.
  static void Show(std::pair<int, int> result);
  // The popup shown last, or nullptr once it is gone.
  static FinishTournamentPopup* Instance();

  std::string Name() const override { return std::string(kName); }

  // The button: pays a rewarded place, or closes.
  void OnButtonPressed();
  // The close: a place without reward is removed and reported with reward 0. (The device's back key only
  // hides, so a rewarded result stays to be offered again.)
  void CloseClick();

  const engine::Text& InfoText() const { return *_infoText; }
  const engine::Text& ButtonText() const { return *_buttonText; }
  const engine::Text& PlaceText() const { return *_placeText; }
  const engine::GameObject& StarImage() const { return *_starImage; }
  // The prize objects of places 1, 2 and 3, then the small one.
  const TournametrRewardObject& RewardObject(int index) const {
    return *_rewards[static_cast<std::size_t>(index)];
  }

 private:
  static void Build(engine::GameObject& root);
  void Fill(std::pair<int, int> result);
  void SendRewardEvent();

  engine::Handle<engine::Text> _infoText;
  engine::Handle<engine::Text> _buttonText;
  engine::Handle<engine::Button> _button;
  std::array<engine::Handle<TournametrRewardObject>, 4> _rewards;
  engine::Handle<engine::GameObject> _starImage;
  engine::Handle<engine::Text> _placeText;
  int _day = 0;
  int _place = 0;
  engine::Vector2 _coinFrom{};
  bool _paid = false;
};
