// The clip board's steps, each called by the clip's timeline at its moment.
#include "debug/VideoAds/VideoAdsGameView.h"

#include <cmath>

#include "core/Console.h"
#include "debug/VideoAds/ScenePath.h"
#include "engine/RectTransform.h"
#include "engine/Waits.h"
#include "game/GameSound.h"
#include "game/WordColorFactory.h"

namespace {
// The first word colour of every clip, so two recordings match.
constexpr int kFirstColorIndex = 2;
// Positions closer than this count as one row or one column.
constexpr float kSameLine = 0.1F;
}  // namespace

// Must run before Start, which reads the grid, the music source and the play-now container from
// here. The raw pointers go into handles, and later code checks each handle before using it.
void VideoAdsGameView::Setup(const Parts& parts) {
  enableWordBadge = parts.enableWordBadge;
  enableMusic = parts.enableMusic;
  musicVolume = parts.musicVolume;
  hand = parts.hand;
  gridContainer = parts.gridContainer;
  titleBackgroundColor = parts.titleBackgroundColor;
  titleForegroundColor = parts.titleForegroundColor;
  playNowContainer = parts.playNowContainer;
  gameMusicAudioSource = parts.gameMusicAudioSource;
  cellClickSoundData = parts.cellClickSoundData;
  foundWordSoundData = parts.foundWordSoundData;
  titleApearenceSoundData = parts.titleApearenceSoundData;
}

void VideoAdsGameView::Start() {
  if (engine::GameObject* grid = gridContainer.Get()) {
    grid->SetActive(true);
  }
  if (engine::AudioSource* music = gameMusicAudioSource.Get()) {
    // Turned-off music gets volume 0; the source itself is neither started nor stopped here.
    music->SetVolume(enableMusic ? musicVolume : 0);
  }
  if (WordColorFactory* colors = WordColorFactory::Instance()) {
    // StartPressAnimation adds one before each word, so the first press after this asks for index
    // 3 and the second for 4.
    colors->SetColorIndex(kFirstColorIndex);
  }
  engine::GameObject* parent = gameObject().Parent();
  // The path must begin with the anchor's name: the parent's when there is one, otherwise the
  // view's own. Under a parent "Stage" it reads "Stage/Video Ads Game View/Title Cells Small".
  const std::string path =
      (parent != nullptr ? parent->Name() + "/" : std::string()) + gameObject().Name() + "/" + kTitleCells;
  titleCellsContainer = ScenePath::Find(parent != nullptr ? parent : &gameObject(), path);
  if (engine::GameObject* title = titleCellsContainer.Get()) {
    for (engine::GameObject* cell : title->Children()) {
      // Each title cell is switched off on its own, so that ShowTitleCell can bring them back one
      // at a time.
      cell->SetActive(false);
    }
    title->SetActive(false);
  }
  if (engine::GameObject* playNow = playNowContainer.Get()) {
    playNow->SetActive(false);
  }
  if (auto* animator = GetComponent<engine::Animator>()) {
    // Fired last, once the board is in its starting state.
    animator->SetTrigger("Need Start");
  }
}

void VideoAdsGameView::StartPressAnimation() {
  if (WordColorFactory* colors = WordColorFactory::Instance()) {
    // The colour moves on before the hand goes down, so it is set before this press selects any
    // cell.
    colors->SetColorIndex(colors->ColorIndex() + 1);
  }
  if (VideoAdsHand* artificial = hand.Get()) {
    artificial->StartPressAnimation();
  }
}

// Starts the hand's release animation and closes the word in the same call. The hand's Pressed
// flag is not touched here; it changes through VideoAdsHandImage::Unpress.
void VideoAdsGameView::StartUnpressAnimation() {
  if (VideoAdsHand* artificial = hand.Get()) {
    artificial->StartUnpressAnimation();
  }
  UnpressEntered();
}

// Searches the grid afresh on each call, inactive cells included. A missing grid gives an empty
// list, so the callers' loops do nothing.
std::vector<VideoAdsGameCell*> VideoAdsGameView::GridCells() const {
  engine::GameObject* grid = gridContainer.Get();
  return grid != nullptr ? grid->GetComponentsInChildren<VideoAdsGameCell>(true)
                         : std::vector<VideoAdsGameCell*>{};
}

void VideoAdsGameView::UnpressEntered() {
  for (VideoAdsGameCell* cell : GridCells()) {
    if (cell->IsSelected()) {
      cell->Select(false);
      cell->UpdateStateToFound(true);
    }
  }
  if (CurrentWordGridMessage* badge = currentWordGridMessage.Get()) {
    badge->Hide();
  }
  // Forgetting the last cell keeps the next word's first cell from being linked to the word just
  // finished.
  _lastSelectedCell = nullptr;
  _enteredWord.clear();
  GameSound::Play(gameObject(), foundWordSoundData);
}

// Reached from VideoAdsGameCell::Select, once per selection. Selecting C, A and T in turn makes
// the badge read "C", "CA" and "CAT". The badge is created when none is alive and updated
// otherwise.
void VideoAdsGameView::CellSelected(VideoAdsGameCell& cell) {
  _enteredWord += cell.Text();
  GameSound::Play(gameObject(), cellClickSoundData);
  if (enableWordBadge) {
    if (CurrentWordGridMessage* badge = currentWordGridMessage.Get()) {
      badge->UpdateText(_enteredWord);
    } else {
      currentWordGridMessage = CurrentWordGridMessage::Show(_enteredWord);
    }
  }
  if (VideoAdsGameCell* last = _lastSelectedCell.Get()) {
    const engine::Vector2 before = engine::RectTransform::Of(last->gameObject()).Position();
    const engine::Vector2 now = engine::RectTransform::Of(cell.gameObject()).Position();
    // A cell has just a right and a bottom bar, so the link belongs to the left or the upper cell
    // of the pair, whichever was selected first. Moving from x = 200 to x = 100 lights the right
    // bar of the new cell, which is the left one. The x test comes first, so a step that changes
    // both x and y is linked as a horizontal one.
    if (std::abs(before.x - now.x) > kSameLine) {
      VideoAdsGameCell& left = before.x < now.x ? *last : cell;
      left.SetConnectionActive(GameCellBase::RIGHT, true, nullptr);
    } else if (std::abs(before.y - now.y) > kSameLine) {
      // y grows upwards in canvas space.
      VideoAdsGameCell& upper = before.y > now.y ? *last : cell;
      upper.SetConnectionActive(GameCellBase::BOTTOM, true, nullptr);
    }
  }
  // Replaced only after the link is drawn, since the link needs the previous cell.
  _lastSelectedCell = &cell;
}

void VideoAdsGameView::AnimateTitleShow() {
  GameSound::Play(gameObject(), titleApearenceSoundData);
  engine::GameObject* title = titleCellsContainer.Get();
  if (title == nullptr) {
    return;
  }
  const std::vector<engine::GameObject*> cells = title->Children();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (auto* cell = cells[i]->GetComponent<VideoAdsGameCell>()) {
      // Each cell waits in its own coroutine: cells 0, 1 and 2 appear after 0, 0.03 and 0.06
      // seconds. A child without a VideoAdsGameCell is skipped but still uses up its time slot.
      StartCoroutine(
          ShowTitleCell(engine::Handle<VideoAdsGameCell>(cell), static_cast<double>(i) * kTitleCellDelay));
    }
  }
}

// The handle is taken by value because the coroutine outlives the call that starts it, and it is
// resolved after the wait because the cell may be gone by then.
engine::Routine VideoAdsGameView::ShowTitleCell(engine::Handle<VideoAdsGameCell> cell, double delay) {
  co_await engine::WaitForSeconds(delay);
  VideoAdsGameCell* shown = cell.Get();
  if (shown == nullptr) {
    co_return;
  }
  shown->gameObject().SetActive(true);
  shown->RunAppearanceAnimation(false);
  shown->UpdateStateToFound(true);
  // The title's colours are applied after the found state, so they replace whatever tile colours
  // that call sets.
  shown->SetBackgroundColor(titleBackgroundColor);
  shown->SetForegroundColor(titleForegroundColor);
}

void VideoAdsGameView::HideGridCells() {
  Debugging::Console::Log("HideGridCells");
  // The loop runs over a list built beforehand, so cells leaving the grid do not disturb it.
  for (VideoAdsGameCell* cell : GridCells()) {
    cell->Destroy(true);
  }
}
