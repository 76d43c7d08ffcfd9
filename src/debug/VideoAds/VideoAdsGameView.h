// The advertising clip's board: a staged fill-words board that the clip's timeline plays. The hand selects
// cells as a finger would, the word builds up in the badge with links between neighbouring cells, a release
// marks it found, and a title made of cells appears cell by cell at the end.
#pragma once

#include <string>
#include <vector>

#include "debug/VideoAds/VideoAdsGameCell.h"
#include "debug/VideoAds/VideoAdsHand.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "game/CurrentWordGridMessage.h"

class VideoAdsGameView : public engine::Component {
 public:
  // What the scene sets before the view starts.
  struct Parts {
    bool enableWordBadge = true;
    bool enableMusic = true;
    float musicVolume = 1;
    VideoAdsHand* hand = nullptr;
    engine::GameObject* gridContainer = nullptr;
    engine::Color titleBackgroundColor{1, 1, 1, 1};
    engine::Color titleForegroundColor{1, 1, 1, 1};
    engine::GameObject* playNowContainer = nullptr;
    engine::AudioSource* gameMusicAudioSource = nullptr;
    // Clips of the data folder's sound list.
    std::string cellClickSoundData;
    std::string foundWordSoundData;
    std::string titleApearenceSoundData;
  };
  // The title's container, below the view's own object.
  static constexpr const char* kTitleCells = "Title Cells Small";
  // Seconds between two title cells appearing.
  static constexpr double kTitleCellDelay = 0.03;

  void Setup(const Parts& parts);

  // The hand goes down, and the next word takes the next colour.
  void StartPressAnimation();
  // The hand goes up and the selected word is marked found.
  void StartUnpressAnimation();
  void UnpressEntered();
  // Adds the cell's letter to the word, shows it in the badge and links the cell to the one before.
  void CellSelected(VideoAdsGameCell& cell);
  void AnimateTitleShow();
  void HideGridCells();
  // Kept for the clip's timeline, which names them; the staged board never moves.
  void MoveCellsDownHorizontal() {}
  void MoveRight(int /*number*/) {}
  void MoveSide(int /*side*/, int /*number*/) {}
  void MoveLeft(int /*number*/) {}

  const std::string& EnteredWord() const { return _enteredWord; }
  VideoAdsGameCell* LastSelectedCell() const { return _lastSelectedCell.Get(); }
  CurrentWordGridMessage* WordBadge() const { return currentWordGridMessage.Get(); }
  engine::GameObject* TitleCellsContainer() const { return titleCellsContainer.Get(); }
  engine::Vector2 DistanceBetweenCells() const { return distanceBetweenCells; }

 protected:
  void Start() override;

 private:
  std::vector<VideoAdsGameCell*> GridCells() const;
  engine::Routine ShowTitleCell(engine::Handle<VideoAdsGameCell> cell, double delay);

  bool enableWordBadge = true;
  bool enableMusic = true;
  float musicVolume = 1;
  engine::Vector2 distanceBetweenCells;
  engine::Handle<VideoAdsHand> hand;
  engine::Handle<CurrentWordGridMessage> currentWordGridMessage;
  engine::Handle<engine::GameObject> gridContainer;
  engine::Color titleBackgroundColor{1, 1, 1, 1};
  engine::Color titleForegroundColor{1, 1, 1, 1};
  engine::Handle<engine::GameObject> titleCellsContainer;
  engine::Handle<engine::GameObject> playNowContainer;
  engine::Handle<engine::AudioSource> gameMusicAudioSource;
  std::string cellClickSoundData;
  std::string foundWordSoundData;
  std::string titleApearenceSoundData;
  engine::Handle<VideoAdsGameCell> _lastSelectedCell;
  std::string _enteredWord;
};
