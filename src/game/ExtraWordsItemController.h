// An item that a calendar level puts on the board and that answers found words (the calendar's candy
// flower), kept by the game screen for the length of one calendar show.
#pragma once

#include <vector>

class GameCellBase;
class GameDialog;

class ExtraWordsItemController {
 public:
  virtual ~ExtraWordsItemController() = default;

  // Ties the item to the screen; `itemIsRegenerating` lets it come back after it is collected.
  virtual void Init(GameDialog& screen, bool itemIsRegenerating) = 0;
  // Places the item on the board.
  virtual void CustomGenerateItem() = 0;
  // A level word was found on these cells, in word order.
  virtual void OnWordSubmit(const std::vector<GameCellBase*>& cells) = 0;
  // Takes the item off before the screen shows another level.
  virtual void Reset() = 0;
};
