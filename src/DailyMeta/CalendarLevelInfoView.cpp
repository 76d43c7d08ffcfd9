// The day banner's layout and its three looks: completed, open today, open on a past day.
#include "DailyMeta/CalendarLevelInfoView.h"

#include <string>
#include <utility>

#include "engine/Localization.h"
#include "engine/Widgets.h"
#include "game/CalendarDialog.h"
#include "shell/RewardedVideo.h"

namespace {

namespace pal = engine::palette;

// Lays out the calendar's day banner once and then switches it between its looks. Build creates
// the parts under the slot, wires both controls to one start callback and keeps handles to what
// must change later. The texts start empty and both controls share one place, so
// UpdateLevelBannerView has to run before the banner makes sense, and again when the selected day
// or its completion changes. The helpers skip a handle that yields no object.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* target = object.Get()) {
    target->SetActive(shown);
  }
}

void Write(const engine::Handle<engine::Text>& text, const std::string& value) {
  if (engine::Text* label = text.Get()) {
    label->SetText(value);
  }
}

// Gives both controls the same rectangle, so at most one of them may be active at a time. The
// button sits in the middle of the open banner: 45 + 120 + 45 = 210.
engine::Button& AddControl(engine::GameObject& banner, const std::string& name, std::string_view term,
                           engine::Color color) {
  engine::Button& button = engine::Widgets::CreateButton(banner, name, engine::Localization::Translate(term),
                                                         {.color = color, .label = {.fontSize = 40}});
  engine::RectTransform::Of(button.gameObject()).Place({1, 1}, {-30, -45}, {280, 120});
  return button;
}

}  // namespace

CalendarLevelInfoView CalendarLevelInfoView::Build(engine::GameObject& slot,
                                                   std::function<void()> startSelectedDateLevel) {
  CalendarLevelInfoView view;
  engine::Image& background = engine::Widgets::CreatePanel(slot, "Banner", pal::kTile);
  background.rectTransform().Place({0.5F, 1}, {0, 0}, {1000, kOpenHeight});
  background.SetRaycastTarget(false);
  view._bannerBackground = &background;

  engine::Image& date = engine::Widgets::CreatePanel(background.gameObject(), "Date", pal::kBlue, "tile");
  // Centred in the open height: 20 + 170 + 20 = 210. The star below is centred in the completed
  // height instead: 17 + 100 + 17 = 134. A change to either height needs the matching offset
  // changed too.
  date.rectTransform().Place({0, 1}, {24, -20}, {170, 170});
  date.SetRaycastTarget(false);
  engine::Text& day =
      engine::Widgets::CreateText(date.gameObject(), "Day", "", {.fontSize = 76, .wrap = false});
  day.rectTransform().Stretch(0, 44, 0, 0);
  engine::Text& month =
      engine::Widgets::CreateText(date.gameObject(), "Month", "", {.fontSize = 28, .wrap = false});
  month.rectTransform().Stretch(0, 8, 0, 120);
  view._dateObjectOfView = &date.gameObject();
  view._bannerLevelDate = &day;
  view._bannerLevelMonth = &month;

  engine::Image& star = engine::Widgets::CreateImage(background.gameObject(), "Star", "star_full");
  star.rectTransform().Place({0, 1}, {50, -17}, {100, 100});
  star.SetRaycastTarget(false);
  view._starObjectOfView = &star.gameObject();

  engine::Text& title = engine::Widgets::CreateText(
      background.gameObject(), "Title", "",
      {.fontSize = 44, .color = pal::kLetter, .alignment = engine::TextAnchor::MiddleLeft, .wrap = false});
  // The text column ends at 220 + 440 = 660, and the controls begin at 1000 - 30 - 280 = 690, so a
  // column more than 30 wider would run under them.
  title.rectTransform().Place({0, 1}, {220, -14}, {440, 60});
  engine::Text& info = engine::Widgets::CreateText(
      background.gameObject(), "Info", "",
      {.fontSize = 32, .color = pal::kLetter, .bold = false, .alignment = engine::TextAnchor::UpperLeft});
  info.rectTransform().Place({0, 1}, {220, -78}, {440, 120});
  view._bannerTitle = &title;
  view._bannerInfo = &info;

  // Both callbacks outlive this call, so they share one heap copy of the function. It must not be
  // empty, since calling an empty std::function throws std::bad_function_call.
  auto start = std::make_shared<std::function<void()>>(std::move(startSelectedDateLevel));
  engine::Button& play = AddControl(background.gameObject(), "Play", "play", pal::kGreen);
  play.OnClick().Subscribe(play, [start] { (*start)(); });
  engine::Button& rewarded =
      AddControl(background.gameObject(), "Rewarded", "Calendar level rewarded", pal::kOrange);
  // Only onCompleted starts the level; the press and interruption handlers are left empty, so a
  // video broken off starts nothing.
  RewardedVideo::Current().Attach(
      rewarded, kRewardedPlacement,
      {.onReadyPress = {}, .onCompleted = [start] { (*start)(); }, .onInterrupted = {}});
  view._playButton = &play;
  view._rewardedButton = &rewarded;
  return view;
}

// Sets each part on or off from the day's state, never relying on the previous look, so days can
// be selected in any order without a reset.
void CalendarLevelInfoView::UpdateLevelBannerView(const DateObjectController& selectedLevelDate,
                                                  const MonthParameters& monthParameters) {
  const bool completed = selectedLevelDate.DateComplete();
  if (engine::Image* background = _bannerBackground.Get()) {
    engine::RectTransform& rect = background->rectTransform();
    rect.SetSizeDelta({rect.SizeDelta().x, completed ? kCompletedHeight : kOpenHeight});
  }
  Show(_starObjectOfView, completed);
  Show(_dateObjectOfView, !completed);
  // The question takes no date, so whatever CalendarDialog bases its answer on must already match
  // the selected day here.
  const bool free = CalendarDialog::IsFreeGame();
  if (engine::Button* play = _playButton.Get()) {
    play->gameObject().SetActive(!completed && free);
  }
  if (engine::Button* rewarded = _rewardedButton.Get()) {
    rewarded->gameObject().SetActive(!completed && !free);
  }
  // The suffix completes both translation terms, for example "Calendar level title not completed",
  // so its wording must match the localization entries.
  const std::string state = completed ? "completed" : "not completed";
  Write(_bannerTitle, engine::Localization::Translate("Calendar level title " + state));
  Write(_bannerInfo, engine::Localization::Translate("Calendar level info " + state));
  // A completed day hides the date tile, so its texts and colour may stay stale until the next
  // open day rewrites them.
  if (!completed) {
    Write(_bannerLevelMonth,
          engine::Localization::Translate("MONTH_" + MonthName(monthParameters.MonthEnum)));
    Write(_bannerLevelDate, std::to_string(selectedLevelDate.CurrentDate.Day()));
    if (engine::GameObject* date = _dateObjectOfView.Get()) {
      if (auto* tile = date->GetComponent<engine::Image>()) {
        tile->SetColor(monthParameters.MonthColor);
      }
    }
  }
}
