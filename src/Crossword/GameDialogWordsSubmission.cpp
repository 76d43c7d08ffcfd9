// The circle screen's word submission: found and wrong words, the level statistics, filled cells for the
// board items, words completed by hints, and the queries over the crossword's words and cells.
#include <algorithm>

#include "Crossword/AnimatedLetter.h"
#include "Crossword/GameDialogWords.h"
#include "Crossword/Hints.h"
#include "Crossword/KvxcExtraWordsItemController.h"

// Turns entered words and cells opened by hints into level state: used words, analytics, calls to
// the board items and the word event. A submitted word enters at OnLevelWordSubmitted, which also
// rechecks the hinted words that cross it; a cell opened by a hint leads to CheckWordFreeLetters,
// which closes a word once no cell of it is clear. Cages links the two paths by giving a word's
// live cells. It stops at the first entry with that text and skips cells that are gone, so its
// result can be shorter than the word, or empty.
std::vector<LetterCage*> GameDialogWords::Cages(const std::string& word) {
  std::vector<LetterCage*> cages;
  for (const auto& [text, views] : GameWords()) {
    if (text != word) {
      continue;
    }
    for (const engine::Handle<LetterCage>& view : views) {
      if (LetterCage* cage = view.Get()) {
        cages.push_back(cage);
      }
    }
    break;
  }
  return cages;
}

engine::Vector2 GameDialogWords::MiddleCellPosition(const std::vector<LetterCage*>& cages) {
  const std::size_t n = cages.size();
  if (n == 0) {
    return {};
  }
  // Picks the middle cell, or the left one of the two middle cells for an even count: 5 cells give
  // 1 + 2 - 1 = 2, 4 cells give 0 + 2 - 1 = 1, and a single cell gives 0. Zero cells would wrap
  // below 0, hence the return above.
  const std::size_t index = (n % 2) + (n / 2) - 1;
  engine::RectTransform* element = cages[index]->ElementRect();
  return element != nullptr ? element->Position() : engine::Vector2{};
}

// Records a found crossword word, then passes its cells to the board items and to the check of
// crossing words that hints have partly opened. The event goes last and carries the position of
// the word's middle cell, or a zero-argument Vector2 when the word has no live cells.
void GameDialogWords::OnLevelWordSubmitted(const std::string& word) {
  GameDialogWords* screen = Instance();
  if (screen == nullptr || !screen->_levelData) {
    return;
  }
  screen->_levelData->UsedWords.push_back(word);
  const std::vector<LetterCage*> cages = Cages(word);
  if (KvxcExtraWordsItemController* items = ExtraItemController()) {
    items->OnWordSubmit(cages);
  }
  CheckHintedWordsForFreeLetters(cages);
  screen->_levelData->Analytic().InputLevelWord(word);
  OnLevelWordSubmittedEvent().Invoke(MiddleCellPosition(cages));
}

void GameDialogWords::OnWordSubmitted(const std::string& word) {
  if (GameDialogWords* screen = Instance(); screen != nullptr && screen->_levelData) {
    screen->_levelData->Analytic().InputAcceptedWord(word);
  }
}

void GameDialogWords::OnAlreadyFilledAcceptedWordSubmitted(const std::string& word) {
  if (GameDialogWords* screen = Instance(); screen != nullptr && screen->_levelData) {
    screen->_levelData->Analytic().InputAlreadyFilledAcceptedWord(word);
  }
}

// Insert tells whether the word is new to _wordsMistake, so the set is filled even when nothing is
// reported: the same wrong word entered three times reaches the analytics twice.
void GameDialogWords::OnInputMistake(const std::string& word) {
  GameDialogWords* screen = Instance();
  if (screen == nullptr || !screen->_levelData) {
    return;
  }
  // The first wrong entry of a word in a level may be a slip; only repeats count.
  if (screen->_wordsMistake.insert(word).second) {
    return;
  }
  screen->_levelData->Analytic().InputMistake(word);
}

void GameDialogWords::CheckWordByLetter(LetterCage* cage) {
  for (const std::string& word : GetWordsWithLetterCage(cage)) {
    CheckWordFreeLetters(word);
  }
}

// A single cell opened by a hint goes to the board items as a word of one cell, through the same
// call as a submitted word.
void GameDialogWords::OnLetterSubmitted(LetterCage* letterCage) {
  if (KvxcExtraWordsItemController* items = ExtraItemController()) {
    items->OnWordSubmit({letterCage});
  }
}

// A submitted word can fill the last clear cell of a crossing word that a hint had started. Only
// words listed in WordsWithHints are checked here, so an empty list ends the work early.
void GameDialogWords::CheckHintedWordsForFreeLetters(const std::vector<LetterCage*>& letters) {
  GameDialogWords* screen = Instance();
  Hints* hints = screen != nullptr ? screen->_hints.Get() : nullptr;
  if (hints == nullptr || hints->WordsWithHints.empty()) {
    return;
  }
  for (LetterCage* cage : letters) {
    std::vector<std::string> words;
    for (const std::string& word : GetWordsWithLetterCage(cage)) {
      if (std::find(hints->WordsWithHints.begin(), hints->WordsWithHints.end(), word) !=
          hints->WordsWithHints.end()) {
        words.push_back(word);
      }
    }
    // This loop runs over its own copies, because CheckWordFreeLetters erases a finished word from
    // WordsWithHints.
    for (const std::string& word : words) {
      CheckWordFreeLetters(word);
    }
  }
}

// Returns true while the word still has a clear cell. False means there is none, whether or not
// this call was the one that closed the word; a word without live cells also gives false.
bool GameDialogWords::CheckWordFreeLetters(const std::string& word) {
  const std::vector<LetterCage*> cages = Cages(word);
  if (std::any_of(cages.begin(), cages.end(), [](const LetterCage* cage) { return cage->IsClear(); })) {
    return true;
  }
  // A full word with no hinted cell needs no closing here. PaintHintedLetters clears the hinted
  // flags below, so a second check of the same word stops at this line and the event is not raised
  // twice.
  if (std::none_of(cages.begin(), cages.end(), [](const LetterCage* cage) { return cage->IsHinted(); })) {
    return false;
  }
  OnLevelWordSubmittedEvent().Invoke(MiddleCellPosition(cages));
  AddWordToUsedWords(word);
  PaintHintedLetters(word);
  GameDialogWords* screen = Instance();
  if (Hints* hints = screen != nullptr ? screen->_hints.Get() : nullptr) {
    hints->RemoveWordWithHint(word);
  }
  return false;
}

// Gives a completed word the look of a found one: theme colour on the cells and white letters. A
// cell whose letter object is absent is still painted.
void GameDialogWords::PaintHintedLetters(const std::string& word) {
  const engine::Color theme = CurrentCrosswordTheme();
  for (LetterCage* cage : Cages(word)) {
    cage->SetConstraintColor(theme);
    cage->SetIsHinted(false);
    if (engine::RectTransform* element = cage->ElementRect()) {
      if (auto* letter = element->gameObject().GetComponentInChildren<AnimatedLetter>()) {
        letter->StartColorOnlyAnimation({1, 1, 1, 1});
      }
    }
    cage->Paint();
  }
}

// Compares cells by address, not by letter, so a cell where two words cross returns both words and
// an equal letter elsewhere returns none.
std::vector<std::string> GameDialogWords::GetWordsWithLetterCage(const LetterCage* letterCage) {
  std::vector<std::string> words;
  for (const auto& [word, views] : GameWords()) {
    if (std::any_of(views.begin(), views.end(),
                    [&](const engine::Handle<LetterCage>& view) { return view.Get() == letterCage; })) {
      words.push_back(word);
    }
  }
  return words;
}

// Keeps the list free of a second copy of the word, but saves in either case, so a call for a
// known word still writes the level data.
void GameDialogWords::AddWordToUsedWords(const std::string& word) {
  std::vector<std::string>& used = UsedWords();
  if (std::find(used.begin(), used.end(), word) == used.end()) {
    used.push_back(word);
  }
  SaveLevelData();
}

// Goes word by word without merging, so a clear cell shared by two words appears twice.
// Hints::FreeLetters is the variant with one entry per cell.
std::vector<LetterCage*> GameDialogWords::FreeLetters() {
  std::vector<LetterCage*> free;
  for (const auto& [word, views] : GameWords()) {
    for (const engine::Handle<LetterCage>& view : views) {
      if (LetterCage* cage = view.Get(); cage != nullptr && cage->IsClear()) {
        free.push_back(cage);
      }
    }
  }
  return free;
}

// Keeps the order of the game words and of their cells, and shares the LetterOnBoard objects
// through the pointers the cells return. A cell that is gone leaves its word shorter.
LevelWordCells GameDialogWords::LevelWordsFromGameWords() {
  LevelWordCells words;
  for (const auto& [word, views] : GameWords()) {
    std::vector<std::shared_ptr<LetterOnBoard>> cells;
    for (const engine::Handle<LetterCage>& view : views) {
      if (const LetterCage* cage = view.Get()) {
        cells.push_back(cage->GetLetterOnBoard());
      }
    }
    words.emplace_back(word, std::move(cells));
  }
  return words;
}

void GameDialogWords::SwitchUltimateHintActivity() {
  GameDialogWords* screen = Instance();
  if (Hints* hints = screen != nullptr ? screen->_hints.Get() : nullptr) {
    hints->SwitchUltimateHintActivity();
  }
}

void GameDialogWords::OnLevelSolvedEventInvoker() {
  OnLevelSolvedEvent().Invoke();
}
