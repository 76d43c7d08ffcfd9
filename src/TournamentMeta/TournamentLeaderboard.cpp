// The leaderboard's template, its fill, its refresh and the pinned player row.
#include "TournamentMeta/TournamentLeaderboard.h"

#include <algorithm>
#include <cmath>

#include "TournamentMeta/TournamentMetaManager.h"
#include "engine/Button.h"
#include "engine/Localization.h"
#include "engine/PopupDatabase.h"
#include "engine/Process.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "engine/Widgets.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/PopupLayout.h"
#include "shell/Dialogs/ProfileDialog.h"

namespace {

namespace pal = engine::palette;

// Shows the tournament ranking as a scrolling list, with a countdown and a pinned copy of the
// player's row. Show subscribes to the prepared event and asks for the data; OnPrepared then fills
// the tiles and starts a refresh every second. Each refresh reads the remaining time, which can
// end the tournament and so close the board, and refills the list when the bots' progress calls
// for it. Scrolling and filling both lead to UpdatePinnedTile, which compares the list position
// with the limit for the player's row. Tapping the pinned row runs a coroutine that scrolls to the
// real one.
struct LeaderboardStatics {
  engine::Handle<TournamentLeaderboard> instance;
};

constexpr float kPanelHeight = 1720;
constexpr float kSpacing = 12;
constexpr float kListTop = 360;
constexpr float kListBottom = 60;

}  // namespace

void TournamentLeaderboard::Register() {
  if (!engine::PopupDatabase::Contains(kName)) {
    engine::PopupDatabase::Register(std::string(kName), Build);
  }
}

void TournamentLeaderboard::Build(engine::GameObject& root) {
  PopupLayout::Panel panel = PopupLayout::CreatePanel(root, kPanelHeight, "locked_popup_tournament", {});
  auto& board = root.AddComponent<TournamentLeaderboard>();
  engine::Image& pill = engine::Widgets::CreatePanel(panel.panel, "Timer", pal::kCounter, "pill");
  pill.rectTransform().Place({0.5F, 1}, {-200, -210}, {340, 76});
  engine::Text& countdown =
      engine::Widgets::CreateText(pill.gameObject(), "Text", "", {.fontSize = 40, .wrap = false});
  countdown.rectTransform().Stretch();
  TimerText& timer = pill.gameObject().AddComponent<TimerText>();
  timer.SetTimerLabel(&countdown);
  board.TimerText_ = &timer;
  // The panel's own message text is reused as the label for the player's place.
  panel.message.rectTransform().Place({0.5F, 1}, {200, -210}, {360, 76});
  board._placeText = &panel.message;

  engine::ScrollRect& scroll = engine::Widgets::CreateScrollView(panel.panel, "Tiles", kSpacing);
  scroll.rectTransform().Stretch(40, kListBottom, 40, kListTop);
  scroll.SetHorizontal(false);
  board._scrollRect = &scroll;
  board._tileParent = &scroll.Content()->gameObject();
  board._layout = scroll.Content()->gameObject().GetComponent<engine::VerticalLayoutGroup>();

  LeaderbordTile& pinned = LeaderbordTile::Create(panel.panel, "Pinned player");
  // Uses the same bottom offset as the list, so the pinned row and the lower edge of the view move
  // together when kListBottom changes.
  engine::RectTransform::Of(pinned.gameObject())
      .Place({0.5F, 0}, {0, kListBottom}, {820, LeaderbordTile::kHeight});
  pinned.gameObject().AddComponent<engine::Button>().OnClick().Subscribe(
      board, [&board] { board.OnFixedPlayerTilePressed(); });
  board._fixedPlayerTile = &pinned;
  PopupLayout::AddCloseButton(panel.panel).OnClick().Subscribe(board, [&board] { board.OnBackPressed(); });
}

void TournamentLeaderboard::Show() {
  Register();
  TournamentLeaderboard* board = ShowInternal<TournamentLeaderboard>(kName);
  if (board == nullptr) {
    return;
  }
  engine::Process::Current().State<LeaderboardStatics>().instance = board;
  // Hidden until Fill has given it the player's data and UpdatePinnedTile has decided whether it
  // is needed.
  board->_fixedPlayerTile->gameObject().SetActive(false);
  board->_scrollViewHeight = board->_scrollRect->rectTransform().Size().y;
  board->_tileHeight = LeaderbordTile::kHeight;
  // Dropping an earlier subscription first keeps a board shown twice from handling the event
  // twice. Subscribing comes before the load, so an event raised during that call is not missed.
  TournamentMetaManager::OnMetaPrepared().Unsubscribe(*board);
  TournamentMetaManager::OnMetaPrepared().Subscribe(*board, [board] { board->OnPrepared(); });
  TournamentMetaManager::LoadPreparedMetaData();
}

TournamentLeaderboard* TournamentLeaderboard::Instance() {
  return engine::Process::Current().State<LeaderboardStatics>().instance.Get();
}

// With a step of 100, a view of 1000 and index 14, the row's lower edge is at 1500 and the limit
// is 500: below that position the row is not fully in view.
float TournamentLeaderboard::PinnedLimit(float tileStep, int playerIndex, float viewHeight) {
  return tileStep * static_cast<float>(playerIndex + 1) - viewHeight;
}

// With a step of 100, a view of 1000 and 100 tiles, index 49 gives 5000 - 500 = 4500. Index 97 has
// two rows after it, so 800 replaces 500 and the target is 9000, the list's end. For an index
// inside the list the target is not below PinnedLimit, so the pinned row is hidden on arrival.
float TournamentLeaderboard::ScrollTarget(float tileStep, int playerIndex, float viewHeight, int tiles) {
  const auto b = static_cast<float>(playerIndex + 1);
  return tileStep * b - std::max(viewHeight * 0.5F, viewHeight - tileStep * (static_cast<float>(tiles) - b));
}

void TournamentLeaderboard::OnPrepared() {
  // The flag keeps one scroll subscription however often the data is prepared; OnDisable removes
  // the subscription and clears the flag together.
  if (!_listening) {
    _listening = true;
    _scrollRect->OnValueChanged().Subscribe(*this, [this](engine::Vector2) { UpdatePinnedTile(); });
  }
  TournamentMetaManager::OnMetaPrepared().Unsubscribe(*this);
  Fill();
  // Start may already have begun the same repeating call, so it is replaced rather than doubled.
  CancelInvoke(kRefreshCall);
  InvokeRepeating(std::string(kRefreshCall), 1, 1, [this] { Refresh(); });
}

void TournamentLeaderboard::Start() {
  Refresh();
  if (!DataManager::UserProfileConfigured()) {
    // The dialog can outlive the board, so its callback holds a handle and does nothing once the
    // board is gone.
    ProfileDialog::Show(true, {}, [self = engine::Handle<TournamentLeaderboard>(this)] {
      if (TournamentLeaderboard* board = self.Get()) {
        board->OnBackPressed();
      }
    });
  }
  CancelInvoke(kRefreshCall);
  InvokeRepeating(std::string(kRefreshCall), 1, 1, [this] { Refresh(); });
}

void TournamentLeaderboard::Fill() {
  const std::vector<TournamentPlayerData> ranked = TournamentMetaManager::GetSortedPlayersList();
  // Tile k shows rank k. Tiles from an earlier fill are reused and new ones are made only past the
  // end of _tiles, so a refill does not rebuild the list. Places count from 0, hence the + 1 in
  // the label.
  for (std::size_t k = 0; k < ranked.size(); ++k) {
    const TournamentPlayerData& participant = ranked[k];
    if (participant.IsPlayer) {
      _placeText->SetText(engine::Localization::Format("place_symbol", participant.CurrentPlace + 1));
      _fixedPlayerTile->Init(participant);
      _playerTileIndex = static_cast<int>(k);
    }
    if (k >= _tiles.size()) {
      _tiles.emplace_back(&LeaderbordTile::Create(*_tileParent, "Tile " + std::to_string(k + 1)));
    }
    _tiles[k]->Init(participant);
  }
  // The player's index may have changed, which moves the limit even when the list has not
  // scrolled.
  UpdatePinnedTile();
}

void TournamentLeaderboard::Refresh() {
  // Must be read before IsMetaLoaded: the reading itself can end the tournament and clear its
  // records.
  const auto seconds = static_cast<std::int32_t>(std::trunc(TournamentMetaManager::TimerTime()));
  if (!TournamentMetaManager::IsMetaLoaded()) {
    // The reading ended the tournament (or there is none): nothing is left to rank, so the board closes.
    OnBackPressed();
    return;
  }
  if (seconds <= 0) {
    TimerText_->SetCustomText(engine::Localization::Translate("timer_finished_trnm"));
  } else {
    TimerText_->UpdateTimer(seconds);
  }
  // Other refreshes touch only the countdown and leave the tiles alone.
  if (TournamentMetaManager::FakePlayerLevelReached()) {
    Fill();
  }
}

float TournamentLeaderboard::ListPosition() const {
  return _scrollRect->Content()->AnchoredPosition().y;
}

void TournamentLeaderboard::SetListPosition(float position) {
  engine::RectTransform& content = *_scrollRect->Content();
  content.SetAnchoredPosition({content.AnchoredPosition().x, position});
}

void TournamentLeaderboard::UpdatePinnedTile() {
  const float step = _tileHeight + _layout->Spacing();
  _fixedPlayerTile->gameObject().SetActive(ListPosition() <
                                           PinnedLimit(step, _playerTileIndex, _scrollViewHeight));
}

void TournamentLeaderboard::OnFixedPlayerTilePressed() {
  StartCoroutine(ScrollToPlayer());
}

engine::Routine TournamentLeaderboard::ScrollToPlayer() {
  // Vertical dragging is off and leftover movement stopped, so nothing else moves the list while
  // the coroutine sets its position.
  _scrollRect->SetVertical(false);
  _scrollRect->StopMovement();
  const float from = ListPosition();
  const float to = ScrollTarget(_tileHeight + _layout->Spacing(), _playerTileIndex, _scrollViewHeight,
                                static_cast<int>(_tiles.size()));
  double elapsed = 0;
  while (elapsed < kScrollSeconds) {
    // Linear in time: after 0.125 of the 0.5 seconds a quarter of the way is covered.
    SetListPosition(from + (to - from) * static_cast<float>(elapsed / kScrollSeconds));
    UpdatePinnedTile();
    co_await engine::NextFrame();
    elapsed += engine::Time::DeltaTime();
  }
  // The loop ends once the time has run out, without placing the list at its end, so the exact
  // target is set here.
  SetListPosition(to);
  UpdatePinnedTile();
  _scrollRect->SetVertical(true);
}

void TournamentLeaderboard::OnBackPressed() {
  HideInternal();
}

void TournamentLeaderboard::OnDisable() {
  CancelInvoke(kRefreshCall);
  // The scroll view may already be gone when the board is disabled.
  if (engine::ScrollRect* scroll = _scrollRect.Get()) {
    scroll->OnValueChanged().Unsubscribe(*this);
  }
  _listening = false;
}
