// The hints' reveals, charges and modes.
#include "Crossword/Hints.h"

#include <algorithm>

#include "Crossword/AnimatedLetter.h"
#include "Crossword/GameDialogWords.h"
#include "Crossword/LetterEnterSystem.h"
#include "core/Console.h"
#include "core/RCManager.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Waits.h"
#include "game/GameSound.h"
#include "shell/CanvasPrioritizer.h"
#include "shell/DataManager.h"
#include "shell/TouchBlocker.h"

namespace {

// Opens cells for the random letter, the chosen letter, the rockets and the ultimate hint, and
// charges stock or coins for the first three. The paths meet in Reveal, which marks the cell,
// closes finished words, shows the letter, saves and checks for the level's end. The chosen letter
// and the ultimate hint are modes: a routine raises the words panel and the veil, Update reads the
// taps, and HideLetterHint puts the screen back. The rocket and ultimate hints both pass their
// targets to Launch, and cells open as the rockets land.
constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

}  // namespace

void Hints::Setup(const Parts& parts) {
  _rockets.clear();
  for (HintRocket* rocket : parts.rockets) {
    _rockets.emplace_back(rocket);
  }
  _blockAnimator = parts.blockAnimator;
  _rocketHintGo = parts.rocketHintGo;
  _randomLetterGo = parts.randomLetterGo;
  _specifiedLetterGo = parts.specifiedLetterGo;
  _useKeyButton = parts.useKeyButton;
  _wordsPanel = parts.wordsPanel;
  _ultimateHint = parts.ultimateHint;
}

void Hints::Start() {
  _letterSystem = GetComponent<LetterEnterSystem>();
  int count = RCManager::GetInt(RCManager::IN_HINT_ROCKET_COUNT, 0);
  // The count can exceed neither kRockets nor the rockets really given to Setup. With a limit of
  // 5, a remote 7 becomes 5 and a remote -1 becomes 0.
  const int rockets = std::min<int>(kRockets, static_cast<int>(_rockets.size()));
  if (count > rockets || count < 0) {
    Debugging::Console::LogWarning("The remote rocket count " + std::to_string(count) +
                                   " is held to the screen's " + std::to_string(rockets) + " rockets");
    count = std::clamp(count, 0, rockets);
  }
  _rocketsCount = count;
  if (!_rockets.empty() && _rockets.front()) {
    // The first rocket speaks for all of them. The length is used later to work out how long
    // touches stay blocked.
    _rocketAnimationLength = _rockets.front()->GetRocketAnimationLength();
  }
  WordsWithHints.clear();
}

// The fallback replaces only a negative remote price: -5 for a rocket gives 300, while 0 is
// returned as it is. Items that are not hints cost 0.
int Hints::Price(ResourceItem item) {
  std::string_view key;
  int fallback = 0;
  switch (item) {
    case ResourceItem::Letter:
      key = RCManager::RANDOM_HINT_PRICE;
      fallback = 100;
      break;
    case ResourceItem::Rocket:
      key = RCManager::ROCKET_HINT_PRICE;
      fallback = 300;
      break;
    case ResourceItem::SpecifiedLetter:
      key = RCManager::SPECIFIED_HINT_PRICE;
      fallback = 200;
      break;
    default:
      return 0;
  }
  const int price = RCManager::GetInt(key, 0);
  if (price < 0) {
    Debugging::Console::LogWarning("The remote price " + std::string(key) + " = " + std::to_string(price) +
                                   " is below 0; the default " + std::to_string(fallback) + " stands");
    return fallback;
  }
  return price;
}

void Hints::Play(const char* clip) {
  GameSound::Play(gameObject(), clip);
}

// Lists each clear cell once, with every word that runs through it, so a random draw gives a
// crossing cell the same chance as the others. Entries follow the order in which the cells are
// first met.
FreeCellsMap Hints::FreeLetters() {
  FreeCellsMap free;
  for (const auto& [word, views] : GameDialogWords::GameWords()) {
    for (const engine::Handle<LetterCage>& view : views) {
      LetterCage* cage = view.Get();
      if (cage == nullptr || !cage->IsClear()) {
        continue;
      }
      auto known =
          std::find_if(free.begin(), free.end(), [cage](const auto& entry) { return entry.first == cage; });
      if (known == free.end()) {
        free.emplace_back(cage, std::vector<std::string>{word});
      } else {
        known->second.push_back(word);
      }
    }
  }
  return free;
}

void Hints::AddWordWithHint(const std::string& word) {
  if (std::find(WordsWithHints.begin(), WordsWithHints.end(), word) == WordsWithHints.end()) {
    WordsWithHints.push_back(word);
  }
}

void Hints::RemoveWordWithHint(const std::string& word) {
  auto found = std::find(WordsWithHints.begin(), WordsWithHints.end(), word);
  if (found != WordsWithHints.end()) {
    WordsWithHints.erase(found);
  }
}

// The words are listed as hinted before Reveal, because Reveal may complete one of them and take
// it off the list again. Added afterwards, a finished word would stay listed.
void Hints::ShowLetterOnBoard(LetterCage* cell) {
  const std::vector<std::string> words = GameDialogWords::GetWordsWithLetterCage(cell);
  for (const std::string& word : words) {
    AddWordWithHint(word);
  }
  Reveal(cell, words);
}

void Hints::Reveal(LetterCage* cell, const std::vector<std::string>& words) {
  // Both flags must be set before the words are checked: CheckWordFreeLetters looks for clear
  // cells first, then needs a hinted one to close the word.
  cell->SetIsClear(false);
  cell->SetIsHinted(true);
  bool allOpen = true;
  for (const std::string& word : words) {
    // allOpen ends true only if every word through the cell still has a clear cell. The call
    // stands left of && so that it runs for each word even after one has turned out complete.
    allOpen = GameDialogWords::CheckWordFreeLetters(word) && allOpen;
  }
  AnimatedLetter* letter = nullptr;
  if (LetterEnterSystem* system = _letterSystem.Get()) {
    letter = system->GetFromStackExternal();
  }
  if (letter != nullptr) {
    letter->gameObject().SetActive(true);
    letter->SetLetter(cell->Letter());
  }
  // A completed word has already been painted in the theme colour by PaintHintedLetters, so the
  // hinted colour goes only to a cell whose words are all unfinished.
  if (allOpen) {
    cell->SetConstraintColor(kHintedColor);
    cell->Paint();
  }
  if (letter != nullptr) {
    // Black goes with the hinted colour, white with the theme colour of a completed word.
    letter->SetColorConstraint(allOpen ? kBlack : kWhite);
    letter->AnimateLetterHint(cell->ElementRect());
  }
  GameDialogWords::OnLetterSubmitted(cell);
  // The level is saved with the new cell before the end-of-level check runs.
  GameDialogWords::SaveLevelData();
  GameDialogWords::EndLevelIfNeeded();
}

void Hints::UseRandomLetterHint(bool purchased) {
  const FreeCellsMap free = FreeLetters();
  if (free.empty()) {
    return;
  }
  ShowLetterOnBoard(
      free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))].first);
  if (!purchased) {
    DataManager::ChangeQuantity(ResourceItem::Letter, -1, "lamp_used", false);
  }
  Play("hint");
}

// The random letter and the rockets are charged here, after the hint has been started. The chosen
// letter is charged in Update, since the player may still tap beside the board.
void Hints::PurchasedHint(ResourceItem item) {
  switch (item) {
    case ResourceItem::SpecifiedLetter:
      UseSpecifiedLetterHint(true);
      break;
    case ResourceItem::Rocket: {
      // One reading of the price serves both the test and the charge, so a remote change in
      // between cannot make them differ.
      const int price = Price(ResourceItem::Rocket);
      if (FreeLetters().empty() || DataManager::Coins() < price) {
        return;
      }
      UseRocketLettersHint(true);
      DataManager::ChangeQuantity(ResourceItem::Coin, -price, "rocket_used", false);
      break;
    }
    case ResourceItem::Letter: {
      const int price = Price(ResourceItem::Letter);
      // A lamp with nothing to open, or coins that no longer cover the price, charges nothing.
      if (FreeLetters().empty() || DataManager::Coins() < price) {
        return;
      }
      UseRandomLetterHint(true);
      DataManager::ChangeQuantity(ResourceItem::Coin, -price, "lamp_used", false);
      break;
    }
    default:
      break;
  }
}

void Hints::LiftWordsPanel(bool lift) {
  engine::GameObject* panel = _wordsPanel.Get();
  if (panel == nullptr) {
    return;
  }
  if (lift) {
    // Reuses a prioritizer already on the panel, so lifting twice adds no second one. Lowering
    // resets the sorting before the component is destroyed.
    auto* prioritizer = panel->GetComponent<CanvasPrioritizer>();
    if (prioritizer == nullptr) {
      prioritizer = &panel->AddComponent<CanvasPrioritizer>();
    }
    prioritizer->PrioritizeCanvasSorting(6);
  } else if (auto* prioritizer = panel->GetComponent<CanvasPrioritizer>()) {
    prioritizer->ResetCanvasSortingToDefault();
    engine::Destroy(*prioritizer);
  }
}

void Hints::UseSpecifiedLetterHint(bool purchased) {
  // _keyWaitsForTap covers the 0.3 s before _isKeyHintActive is set. Without it a second call in
  // that gap would start another routine.
  if (_isKeyHintActive || _keyWaitsForTap) {
    return;
  }
  StartCoroutine(KeyRoutine(purchased));
}

engine::Routine Hints::KeyRoutine(bool purchased) {
  Play("click");
  if (engine::Button* use = _useKeyButton.Get()) {
    use->SetInteractable(false);
  }
  TouchBlocker::RequestDisable(1.2F);
  LiftWordsPanel(true);
  if (ConstraintClips* veil = _blockAnimator.Get()) {
    veil->SetBool("show", true);
  }
  // The mode takes taps only after the wait, so the tap that chose the hint does not also choose a
  // cell.
  _keyWaitsForTap = true;
  co_await engine::WaitForSeconds(0.3);
  _isKeyHintActive = true;
  _isKeyHintPurchased = purchased;
}

// Goes through the hits in the order the raycast returns them and takes the first cell that passes
// the test; a rejected cell does not end the search.
template <class Accept>
LetterCage* Hints::CellUnderTouch(Accept accept) {
  for (const engine::RaycastResult& hit : engine::EventSystem::RaycastAll(engine::Input::PointerPosition())) {
    auto* cage = hit.gameObject->GetComponentInParent<LetterCage>();
    if (cage != nullptr && accept(cage)) {
      return cage;
    }
  }
  return nullptr;
}

void Hints::Update() {
  if (!engine::Input::PointerDown()) {
    return;
  }
  // Any tap ends the key mode, and both flags drop before the cell is looked up. A tap that finds
  // no clear cell opens nothing and charges nothing, but still restores the screen.
  if (_isKeyHintActive) {
    _isKeyHintActive = false;
    _keyWaitsForTap = false;
    if (LetterCage* cell = CellUnderTouch([](LetterCage* cage) { return cage->IsClear(); })) {
      const int price = Price(ResourceItem::SpecifiedLetter);
      // The price as it reads at the tap; coins that no longer cover it buy nothing.
      if (!_isKeyHintPurchased || DataManager::Coins() >= price) {
        ShowLetterOnBoard(cell);
        if (_isKeyHintPurchased) {
          DataManager::ChangeQuantity(ResourceItem::Coin, -price, "key_used", false);
        } else {
          DataManager::ChangeQuantity(ResourceItem::SpecifiedLetter, -1, "key_used", false);
        }
        Play("hint");
      }
    }
    StartCoroutine(HideLetterHint());
    return;
  }
  // In the ultimate mode a tap picks a cell without opening it, and a tap elsewhere or on a picked
  // cell leaves the selection as it was.
  if (_isUltimateHintActivated && _selectedCages.size() < _rockets.size()) {
    LetterCage* cell = CellUnderTouch([this](LetterCage* cage) {
      return cage->IsClear() &&
             std::none_of(_selectedCages.begin(), _selectedCages.end(),
                          [cage](const engine::Handle<LetterCage>& h) { return h.Get() == cage; });
    });
    if (cell == nullptr) {
      return;
    }
    // Picked cells are still clear and so are part of this count. With 5 rockets and 3 clear
    // cells, the third pick ends the selection.
    const std::size_t freeCount = FreeLetters().size();
    _selectedCages.emplace_back(cell);
    cell->SetConstraintColor(kSelectedColor);
    cell->Paint();
    if (_selectedCages.size() >= _rockets.size() || _selectedCages.size() >= freeCount) {
      FinishUltimateSelection();
    }
  }
}

engine::Routine Hints::HideLetterHint() {
  TouchBlocker::RequestDisable(0.55F);
  if (ConstraintClips* veil = _blockAnimator.Get()) {
    veil->SetBool("show", false);
  }
  // The panel stays raised for a second after the veil is told to hide, and the key button is
  // usable again only after that.
  co_await engine::WaitForSeconds(1);
  LiftWordsPanel(false);
  if (engine::Button* use = _useKeyButton.Get()) {
    use->SetInteractable(true);
  }
}

void Hints::UseRocketLettersHint(bool purchased) {
  StartCoroutine(RocketRoutine(purchased));
}

engine::Routine Hints::RocketRoutine(bool purchased) {
  // Touches stay blocked for all launch gaps, one flight and a margin. With 5 rockets, a gap of
  // 0.2 s and a flight of 0.6 s that is 1.0 + 0.6 + 0.3 = 1.9 s.
  TouchBlocker::RequestDisable(_rockedDelay * static_cast<float>(_rocketsCount) + _rocketAnimationLength +
                               0.3F);
  FreeCellsMap candidates = FreeLetters();
  FreeCellsMap targets;
  for (int i = 0; i < _rocketsCount && !candidates.empty(); ++i) {
    const auto index =
        static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())));
    targets.push_back(candidates[index]);
    // A drawn cell leaves the candidates, so no two rockets of one launch share a target. With
    // fewer clear cells than rockets the loop ends early.
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
  }
  // A launch with nothing to open charges nothing.
  if (!purchased && !targets.empty()) {
    DataManager::ChangeQuantity(ResourceItem::Rocket, -1, "rocket_used", false);
  }
  Play("rocket_start");
  co_await Launch(std::move(targets));
}

// Starts the rockets one after another, a delay apart, without waiting for any to land, so their
// flights can overlap. Targets beyond the number of rockets are dropped.
engine::Routine Hints::Launch(FreeCellsMap targets) {
  for (std::size_t i = 0; i < targets.size() && i < _rockets.size(); ++i) {
    HintRocket* rocket = _rockets[i].Get();
    engine::Handle<LetterCage> cell = targets[i].first;
    std::vector<std::string> words = targets[i].second;
    if (rocket != nullptr) {
      rocket->SetRocketHint(
          cell.Get(),
          [this, cell, words] {
            // The cell is tested again on landing, because it may have been opened or removed
            // during the flight. The finishing sound plays in either case.
            if (LetterCage* cage = cell.Get(); cage != nullptr && cage->IsClear()) {
              Reveal(cage, words);
            }
            Play("rocket_finish");
          },
          static_cast<int>(i));
    }
    co_await engine::WaitForSeconds(_rockedDelay);
  }
}

// Works as a switch: the first call starts the selection, and a second one ends it and launches at
// the cells picked so far, which may be none.
void Hints::UltimateHint() {
  if (_isUltimateHintActivated) {
    FinishUltimateSelection();
    return;
  }
  StartCoroutine(UltimateRoutine());
}

engine::Routine Hints::UltimateRoutine() {
  _isUltimateHintActivated = true;
  LiftWordsPanel(true);
  if (ConstraintClips* veil = _blockAnimator.Get()) {
    veil->SetBool("show", true);
  }
  co_await engine::WaitForSeconds(0.3);
}

void Hints::FinishUltimateSelection() {
  FreeCellsMap targets;
  // Matches the picks against a fresh list, which supplies the words of each cell and drops picks
  // that are no longer clear. Rockets are therefore assigned in board order, not in the order of
  // the taps.
  for (const auto& entry : FreeLetters()) {
    if (std::any_of(_selectedCages.begin(), _selectedCages.end(),
                    [&](const engine::Handle<LetterCage>& h) { return h.Get() == entry.first; })) {
      targets.push_back(entry);
    }
  }
  _selectedCages.clear();
  _isUltimateHintActivated = false;
  StartCoroutine(Launch(std::move(targets)));
  StartCoroutine(HideLetterHint());
}

// Index 1 is the random letter, 2 the chosen letter and 3 the rockets; any other index is ignored.
void Hints::SwitchHintActivity(int index, bool flag) {
  engine::GameObject* button = nullptr;
  switch (index) {
    case 1:
      button = _randomLetterGo.Get();
      break;
    case 2:
      button = _specifiedLetterGo.Get();
      break;
    case 3:
      button = _rocketHintGo.Get();
      break;
    default:
      return;
  }
  if (button != nullptr) {
    button->SetActive(flag);
  }
}

// Flips the button's present state, so two calls in a row leave it as it was.
void Hints::SwitchUltimateHintActivity() {
  if (engine::GameObject* button = _ultimateHint.Get()) {
    button->SetActive(!button->ActiveSelf());
  }
}
