// Reading a selection of cells.
#include "game/GameGridExtentions.h"

#include "lang/Utf.h"

// Reads a selection in its own order as text, positions or letters; the text skips cells without a
// letter, while both lists hold a default value there and so stay as long as the selection.
std::string GameGridExtentions::ToText(const std::vector<GameCellBase*>& cells) {
  std::u16string text;
  for (const GameCellBase* cell : cells) {
    if (cell->Letter()) {
      text += cell->Letter()->_char;
    }
  }
  return lang::Utf::ToUtf8(text);
}

std::vector<LetterPosition> GameGridExtentions::ToLetterPositionsList(
    const std::vector<GameCellBase*>& cells) {
  std::vector<LetterPosition> positions;
  for (const GameCellBase* cell : cells) {
    // The default entry keeps item i of the list on cell i.
    positions.push_back(cell->Letter() ? cell->Letter()->position : LetterPosition{});
  }
  return positions;
}

std::vector<Letter> GameGridExtentions::ToLettersList(const std::vector<GameCellBase*>& cells) {
  std::vector<Letter> letters;
  for (const GameCellBase* cell : cells) {
    letters.push_back(cell->Letter().value_or(Letter{}));
  }
  return letters;
}
