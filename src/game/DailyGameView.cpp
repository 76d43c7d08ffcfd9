// The daily card: it registers as the rank callback and shows the placeholder until a rank is known.
#include "game/DailyGameView.h"

#include "engine/Handle.h"
#include "engine/Localization.h"
#include "game/DailyGameManager.h"

namespace {

constexpr std::string_view kPlaceholderTerm = "daily game view message placeholder";

}  // namespace

void DailyGameView::Start() {
  if (engine::Text* text = message.Get()) {
    text->SetText(engine::Localization::Translate(kPlaceholderTerm));
  }
  Register();
}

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
  _isInProgress = true;
  if (DailyGameManager* manager = DailyGameManager::Instance()) {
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
  _isInProgress = false;
}
