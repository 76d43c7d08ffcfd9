// The small words list: every word of the level as a pill of letter slots, wrapped into centred lines and
// scaled down to fit; found words unravel, hints open letters, and it picks the hint targets.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "game/SmallGridWord.h"
#include "game/SmallWordsOrder.h"
#include "levels/MaskableWord.h"
#include "levelstate/LevelData.h"
#include "levelstate/LevelState.h"

class SmallWordsList : public engine::Component {
 public:
  static constexpr float kSpacing = 18;
  static constexpr double kRefreshScaleSeconds = 0.1;

  // Rebuilds the list from masks (saved order and letters) or from texts (every letter hidden).
  void ChangeWords(const std::vector<MaskableWord>& words);
  void ChangeWords(const std::vector<std::string>& texts);
  // Scales the panel down so that every line fits its height; never above 1.
  void RefreshScale();
  // The first entry with that text (case ignored); nothing when none.
  void Unravel(std::string_view word, bool animated);
  void UpdateWord(const MaskableWord& word, bool addUnmasked, bool animated);
  // The word hint: false without a word hint in stock or a target; otherwise the target is fully shown.
  bool HintWord();
  // The entries the hints work on, or nullptr; valid until the list is rebuilt.
  SmallGridWord* SuggestWordForWholeWordHint() const;
  SmallGridWord* SuggestWordForLetterHint() const;
  // The masks in display order, as a level in progress saves them.
  std::vector<MaskableWord> MaskableWords() const;
  // The entries in display order; valid until the list is rebuilt.
  std::vector<SmallGridWord*> Words() const;
  // The height of the wrapped lines at scale 1.
  float PreferredHeight() const { return preferredHeight_; }

  // Fills the list for a shown level: a saved state's masks with its found words unravelled (one colour
  // step each), or the seeded display order with the automatic hints for the shown level number.
  void FillSmallWordsList(const LevelData& levelData, const LevelState* state,
                          const AutoHintSettings& settings, float shownLevel);

 private:
  SmallGridWord* Find(std::string_view text) const;
  SmallGridWord* AddWord();
  void Arrange();
  std::vector<SmallWordState> States() const;

  std::vector<engine::Handle<SmallGridWord>> _words;
  float preferredHeight_ = 0;
};
