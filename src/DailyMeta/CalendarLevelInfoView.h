// The calendar's day banner: the selected day completed (a star, short) or open (its date and month, with a
// free play control for today and a rewarded-video control for a past day).
#pragma once

#include <functional>
#include <string_view>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/CalendarMonths.h"
#include "game/DateObjectController.h"

class CalendarLevelInfoView {
 public:
  static constexpr std::string_view kRewardedPlacement = "calendar_level";
  static constexpr float kCompletedHeight = 134;
  static constexpr float kOpenHeight = 210;

  // Builds the banner under `slot`; both controls lead to `startSelectedDateLevel`, the rewarded one only
  // after a watched video.
  static CalendarLevelInfoView Build(engine::GameObject& slot, std::function<void()> startSelectedDateLevel);

  void UpdateLevelBannerView(const DateObjectController& selectedLevelDate,
                             const MonthParameters& monthParameters);

 private:
  engine::Handle<engine::Text> _bannerTitle;
  engine::Handle<engine::Text> _bannerInfo;
  engine::Handle<engine::Text> _bannerLevelDate;
  engine::Handle<engine::Text> _bannerLevelMonth;
  engine::Handle<engine::GameObject> _starObjectOfView;
  engine::Handle<engine::GameObject> _dateObjectOfView;
  engine::Handle<engine::Button> _playButton;
  engine::Handle<engine::Button> _rewardedButton;
  engine::Handle<engine::Image> _bannerBackground;
};
