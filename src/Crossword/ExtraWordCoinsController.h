// A board item that pays the remote number of coins when its cell is filled.
#pragma once

#include "Crossword/KvxcExtraWordsItemController.h"

class ExtraWordCoinsController : public KvxcExtraWordsItemController {
 public:
  void Init(bool itemIsRegenerating) override;
  void OnFindCageWithItem(LetterCage* letterCage) override;
};
