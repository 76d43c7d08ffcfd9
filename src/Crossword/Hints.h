// The circle game's hints: the lamp opens a random clear cell, the key the clear cell the player taps, the
// rocket several random clear cells, and the free ultimate hint the cells the player picks; each is paid
// with an owned item or, without one, with coins at the remote price.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Crossword/ConstraintClips.h"
#include "Crossword/HintRocket.h"
#include "Crossword/LetterCage.h"
#include "Crossword/LetterEnterSystem.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "shell/ResourceItem.h"

// The clear cells in first-met order, each with the level words it was met in.
using FreeCellsMap = std::vector<std::pair<LetterCage*, std::vector<std::string>>>;

class Hints : public engine::Component {
 public:
  // The rockets a scene carries; a remote count beyond it is held to it.
  static constexpr int kRockets = 8;
  // The yellow of a cell a hint opened while its words stay open.
  static constexpr engine::Color kHintedColor{1, 0.92156863F, 0.015686275F, 1};
  static constexpr engine::Color kSelectedColor{0, 1, 1, 1};

  struct Parts {
    std::vector<HintRocket*> rockets;
    ConstraintClips* blockAnimator = nullptr;
    engine::GameObject* rocketHintGo = nullptr;
    engine::GameObject* randomLetterGo = nullptr;
    engine::GameObject* specifiedLetterGo = nullptr;
    engine::Button* useKeyButton = nullptr;
    engine::GameObject* wordsPanel = nullptr;
    engine::GameObject* ultimateHint = nullptr;
  };
  void Setup(const Parts& parts);

  void UseRandomLetterHint(bool purchased);
  void UseSpecifiedLetterHint(bool purchased);
  void UseRocketLettersHint(bool purchased);
  void UltimateHint();
  // Runs the hint bought with coins: the lamp and the rocket charge after their run, the key on its tap.
  void PurchasedHint(ResourceItem item);
  static FreeCellsMap FreeLetters();
  static FreeCellsMap FreeLettersToHint() { return FreeLetters(); }
  // Reveals the cell and registers its words as hinted.
  void ShowLetterOnBoard(LetterCage* cell);
  void AddWordWithHint(const std::string& word);
  void RemoveWordWithHint(const std::string& word);
  void SwitchHintActivity(int index, bool flag);
  void SwitchUltimateHintActivity();

  // The price of a hint type as the remote configuration gives it now: a negative price reads the default.
  static int Price(ResourceItem item);

  std::vector<std::string> WordsWithHints;
  bool IsKeyHintActive() const { return _isKeyHintActive; }
  bool IsUltimateHintActivated() const { return _isUltimateHintActivated; }
  int RocketsCount() const { return _rocketsCount; }
  float RockedDelay() const { return _rockedDelay; }
  std::size_t SelectedCount() const { return _selectedCages.size(); }

 protected:
  void Start() override;
  void Update() override;

 private:
  // Reveals with the given words (the rocket's way: not added to the hinted words).
  void Reveal(LetterCage* cell, const std::vector<std::string>& words);
  engine::Routine KeyRoutine(bool purchased);
  engine::Routine HideLetterHint();
  engine::Routine RocketRoutine(bool purchased);
  engine::Routine Launch(FreeCellsMap targets);
  engine::Routine UltimateRoutine();
  void FinishUltimateSelection();
  void LiftWordsPanel(bool lift);
  // The first hit of the touch with a cell view on itself or a parent that `accept` takes.
  template <class Accept>
  static LetterCage* CellUnderTouch(Accept accept);
  void Play(const char* clip);

  engine::Handle<LetterEnterSystem> _letterSystem;
  int _rocketsCount = 0;
  bool _isKeyHintActive = false;
  bool _isKeyHintPurchased = false;
  std::vector<engine::Handle<HintRocket>> _rockets;
  engine::Handle<ConstraintClips> _blockAnimator;
  engine::Handle<engine::GameObject> _rocketHintGo;
  engine::Handle<engine::GameObject> _randomLetterGo;
  engine::Handle<engine::GameObject> _specifiedLetterGo;
  engine::Handle<engine::Button> _useKeyButton;
  engine::Handle<engine::GameObject> _wordsPanel;
  float _rocketAnimationLength = 0;
  float _rockedDelay = 0.15F;
  std::vector<engine::Handle<LetterCage>> _selectedCages;
  bool _isUltimateHintActivated = false;
  engine::Handle<engine::GameObject> _ultimateHint;
  bool _keyWaitsForTap = false;
};
