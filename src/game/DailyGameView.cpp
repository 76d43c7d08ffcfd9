// The daily card: it registers as the rank callback and shows the placeholder until a rank is known.
#include "game/DailyGameView.h"

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Localization.h"
#include "engine/Widgets.h"
#include "game/DailyGameManager.h"

namespace {

namespace pal = engine::palette;

// Used twice: by Start before a rank has arrived, and by UpdateMessageText when the rank that
// arrives is the unknown one.
constexpr std::string_view kPlaceholderTerm = "daily game view message placeholder";

}  // namespace

// The view component sits on the card's own object, and both click handlers call back into it. The
// message text stays empty here; Start fills it.
DailyGameView& DailyGameView::Build(engine::GameObject& parent) {
  engine::Image& card = engine::Widgets::CreatePanel(parent, "Daily card", pal::kTile);
  card.SetRaycastTarget(false);
  auto& view = card.gameObject().AddComponent<DailyGameView>();
  engine::Image& icon = engine::Widgets::CreateImage(card.gameObject(), "Icon", "mode_calendar");
  icon.rectTransform().Place({0, 0.5F}, {30, 0}, {96, 96});
  icon.SetRaycastTarget(false);
  engine::Text& title = engine::Widgets::CreateText(
      card.gameObject(), "Title", engine::Localization::Translate("solve N game to play daily game title"),
      {.fontSize = 40, .color = pal::kLetter, .alignment = engine::TextAnchor::MiddleLeft, .wrap = false});
  title.rectTransform().Stretch(150, 96, 380, 16);
  engine::Text& message = engine::Widgets::CreateText(
      card.gameObject(), "Message", "",
      {.fontSize = 34, .color = pal::kLetter, .bold = false, .alignment = engine::TextAnchor::MiddleLeft});
  message.rectTransform().Stretch(150, 16, 380, 90);
  view.SetMessage(&message);

  engine::Button& leaderboard =
      engine::Widgets::CreateButton(card.gameObject(), "Leaderboard", "", {.color = pal::kBlue});
  // Measured from the card's right edge, the play button covers 30 to 220 and this one 244 to 354.
  // That leaves a gap of 24 between them and keeps both clear of the 380 left free beside the
  // title and message.
  engine::RectTransform::Of(leaderboard.gameObject()).Place({1, 0.5F}, {-244, 0}, {110, 110});
  engine::Image& trophy = engine::Widgets::CreateImage(leaderboard.gameObject(), "Trophy", "mode_trophy");
  trophy.rectTransform().Place({0.5F, 0.5F}, {0, 0}, {84, 84});
  trophy.SetRaycastTarget(false);
  leaderboard.OnClick().Subscribe(view, [&view] { view.OnLeaderboardsClick(); });
  engine::Button& play =
      engine::Widgets::CreateButton(card.gameObject(), "Play", engine::Localization::Translate("play"),
                                    {.color = pal::kGreen, .label = {.fontSize = 38}});
  engine::RectTransform::Of(play.gameObject()).Place({1, 0.5F}, {-30, 0}, {190, 110});
  play.OnClick().Subscribe(view, [&view] { view.OnPlayDailyGameClick(); });
  return view;
}

// The placeholder is written before registering, so a rank delivered during the registration would
// replace it and not be overwritten by it.
void DailyGameView::Start() {
  if (engine::Text* text = message.Get()) {
    text->SetText(engine::Localization::Translate(kPlaceholderTerm));
  }
  Register();
}

// The flag is raised by Register and lowered by UpdateMessageText, so repeated calls while a rank
// is awaited do not set the callback again.
void DailyGameView::RequestUpdate() {
  if (_isInProgress) {
    return;
  }
  Register();
}

void DailyGameView::OnPlayDailyGameClick() {
  if (DailyGameManager* manager = DailyGameManager::Instance()) {
    manager->OnPlayDailyGameClick();
  }
}

void DailyGameView::OnLeaderboardsClick() {
  if (DailyGameManager* manager = DailyGameManager::Instance()) {
    manager->OnLeaderboardsClick();
  }
}

void DailyGameView::Register() {
  // Raised before the callback is handed over. If the manager answered inside the call, raising it
  // afterwards would leave the flag set with no answer to come, and RequestUpdate would keep
  // returning early.
  _isInProgress = true;
  if (DailyGameManager* manager = DailyGameManager::Instance()) {
    // The manager may keep the callback longer than the card lives, so it holds a handle instead
    // of `this`; a rank that comes after the card is gone is dropped.
    manager->SetLeaderboardPositionUpdatedCallback([view = engine::Handle<DailyGameView>(this)](int rank) {
      if (DailyGameView* alive = view.Get()) {
        alive->UpdateMessageText(rank);
      }
    });
  }
}

void DailyGameView::UpdateMessageText(int rank) {
  if (engine::Text* text = message.Get()) {
    text->SetText(rank == DailyGameManager::UNKNOWN_LEADER_BORD_POSITION
                      ? engine::Localization::Translate(kPlaceholderTerm)
                      : engine::Localization::Format("daily game view message", rank));
  }
  // Lowered even when the text object is gone, because the answer has arrived either way.
  _isInProgress = false;
}
