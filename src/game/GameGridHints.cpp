// The letter hint on the board: cells of the hinted word open from its first letter; the last one finds it.
#include <algorithm>

#include "game/GameGrid.h"
#include "lang/TextCase.h"
#include "lang/Utf.h"
#include "shell/DataManager.h"

// Opens up to `count` more cells of one level word and returns that word with its still closed
// letters masked. The word stays in wordToHint_ between calls, so hints keep going on the same
// word until it is found; an unfound required word takes its place, and otherwise the first
// unfound word is chosen. Opening the last letter plays the whole word through SelectWord.
std::optional<MaskableWord> GameGrid::ApplyLetterBonus(const std::optional<std::string>& requiredWord,
                                                       int count) {
  if (DataManager::LetterBonusAmount() <= 0) {
    return std::nullopt;
  }
  const auto unfound = [this](const LevelWord& word) {
    return std::find(_foundWords.begin(), _foundWords.end(), word.Word()) == _foundWords.end();
  };
  if (requiredWord) {
    const std::string wanted = lang::TextCase::ToLower(*requiredWord);
    const auto target =
        std::find_if(_levelDataWords.begin(), _levelDataWords.end(), [&](const LevelWord& word) {
          return unfound(word) && lang::TextCase::ToLower(word.Word()) == wanted;
        });
    if (target != _levelDataWords.end()) {
      wordToHint_ = *target;
    }
  }
  if (!wordToHint_) {
    const auto first = std::find_if(_levelDataWords.begin(), _levelDataWords.end(), unfound);
    if (first != _levelDataWords.end()) {
      wordToHint_ = *first;
    }
  }
  if (!wordToHint_ || count <= 0) {
    return std::nullopt;
  }
  std::optional<MaskableWord> result;
  for (int opened = 0; opened < count; ++opened) {
    const std::vector<Letter>& letters = wordToHint_->Letters();
    const auto next = std::find_if(letters.begin(), letters.end(), [this](const Letter& letter) {
      const GameCellBase* cell = CellAt(letter.position.x, letter.position.y);
      return cell != nullptr && !cell->IsHinted();
    });
    // Nothing is left to open: the mask of an earlier round is returned, or nullopt if this is the
    // first round.
    if (next == letters.end()) {
      return result;
    }
    // With four of five letters hinted, `next` is index 4 and the word is played instead of
    // hinted.
    if (next + 1 == letters.end()) {
      // Copied because SelectWord leads to CheckWord, which resets wordToHint_ while the word is
      // still needed here.
      const LevelWord word = *wordToHint_;
      SelectWord(word);
      wordToHint_.reset();
      return MaskableWord(word.Word(), word.Word());
    }
    CellAt(next->position.x, next->position.y)->Hint(true);
    std::u16string mask;
    for (const Letter& letter : letters) {
      const GameCellBase* cell = CellAt(letter.position.x, letter.position.y);
      mask += cell != nullptr && cell->IsHinted() ? letter.Char()
                                                  : static_cast<char16_t>(MaskableWord::MASK_CHAR);
    }
    result = MaskableWord(wordToHint_->Word(), lang::Utf::ToUtf8(mask));
  }
  return result;
}
