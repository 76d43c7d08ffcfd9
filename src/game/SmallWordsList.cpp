// Building, arranging and hinting the small words list.
#include "game/SmallWordsList.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Templates.h"
#include "game/WordColorFactory.h"
#include "lang/TextCase.h"
#include "shell/DataManager.h"

// Rebuilds the row of word pills, wraps it into centred lines and finds the pill that a found word
// or a hint concerns. A rebuild has a fixed order: old children destroyed, new pills filled,
// Arrange, then a delayed RefreshScale that relies on the height Arrange stored. Found words are
// looked up by the text read back from the pills, while hint targets come from SmallWordsOrder as
// indices into a States snapshot. FillSmallWordsList drives all this for a level, from saved masks
// or from a fresh order.
SmallGridWord* SmallWordsList::AddWord() {
  engine::GameObject* object = engine::Templates::Instantiate(SmallGridWord::kTemplateName, &gameObject());
  auto* word = object != nullptr ? object->GetComponent<SmallGridWord>() : nullptr;
  if (word != nullptr) {
    _words.emplace_back(word);
  }
  return word;
}

void SmallWordsList::ChangeWords(const std::vector<MaskableWord>& words) {
  for (engine::GameObject* child : gameObject().Children()) {
    engine::Destroy(child);
  }
  // Emptied before the new pills are added, so that Arrange and the lookups work on the new ones
  // alone.
  _words.clear();
  for (const MaskableWord& mask : words) {
    if (SmallGridWord* word = AddWord()) {
      word->ApplyMaskableWord(mask);
    }
  }
  Arrange();
  Invoke("RefreshScale", kRefreshScaleSeconds, [this] { RefreshScale(); });
}

void SmallWordsList::ChangeWords(const std::vector<std::string>& texts) {
  for (engine::GameObject* child : gameObject().Children()) {
    engine::Destroy(child);
  }
  _words.clear();
  for (const std::string& text : texts) {
    if (SmallGridWord* word = AddWord()) {
      // ApplyWord leaves visibility as it is, and a new pill starts with its letters hidden, so
      // nothing is open yet.
      word->ApplyWord(text);
    }
  }
  Arrange();
  Invoke("RefreshScale", kRefreshScaleSeconds, [this] { RefreshScale(); });
}

void SmallWordsList::Arrange() {
  const engine::RectTransform& panel = engine::RectTransform::Of(gameObject());
  const float width = panel.Size().x;
  // Lines of pills, filled left to right while they fit, each line centred.
  std::vector<std::vector<SmallGridWord*>> lines(1);
  float lineWidth = 0;
  for (SmallGridWord* word : Words()) {
    const float w = word->PreferredWidth();
    // The test for an empty line lets a pill wider than the panel have a line to itself instead of
    // leaving a blank one before it. In a panel 600 wide, two pills of 230 take 478; a third would
    // need 726 and starts a new line.
    if (!lines.back().empty() && lineWidth + kSpacing + w > width) {
      lines.emplace_back();
      lineWidth = 0;
    }
    lineWidth += (lines.back().empty() ? 0 : kSpacing) + w;
    lines.back().push_back(word);
  }
  float top = 0;
  for (const auto& line : lines) {
    float total = 0;
    for (const SmallGridWord* word : line) {
      total += word->PreferredWidth() + (total > 0 ? kSpacing : 0);
    }
    // Two pills of 230 make a total of 478, so the first starts at -239, the second at 9, and the
    // line ends at 239.
    float left = -total / 2;
    for (SmallGridWord* word : line) {
      engine::RectTransform& rect = engine::RectTransform::Of(word->gameObject());
      // Anchored to the panel's top centre with the pivot at the pill's top left corner, so left
      // counts from the middle and top counts downwards.
      rect.SetAnchors({0.5F, 1});
      rect.SetPivot({0, 1});
      rect.SetAnchoredPosition({left, -top});
      left += word->PreferredWidth() + kSpacing;
    }
    top += SmallGridWord::kPillHeight + kSpacing;
  }
  // Each line added a gap below itself, and the last one is taken off: two lines give 172 - 18 =
  // 154. An empty list is tested apart because lines starts with one empty line, which would count
  // as 68.
  preferredHeight_ = _words.empty() ? 0 : top - kSpacing;
}

void SmallWordsList::RefreshScale() {
  engine::RectTransform& panel = engine::RectTransform::Of(gameObject());
  const float height = panel.Size().y;
  // A height of 300 for lines that need 400 gives 0.75. The test for zero keeps an empty list from
  // dividing by zero.
  const float scale = preferredHeight_ > 0 ? std::min(1.0F, height / preferredHeight_) : 1.0F;
  panel.SetLocalScale(scale);
}

std::vector<SmallGridWord*> SmallWordsList::Words() const {
  std::vector<SmallGridWord*> words;
  for (const auto& handle : _words) {
    if (SmallGridWord* word = handle.Get()) {
      words.push_back(word);
    }
  }
  return words;
}

SmallGridWord* SmallWordsList::Find(std::string_view text) const {
  const std::string upper = lang::TextCase::ToUpper(text);
  for (SmallGridWord* word : Words()) {
    if (word->Text() == upper) {
      return word;
    }
  }
  return nullptr;
}

void SmallWordsList::Unravel(std::string_view text, bool animated) {
  if (SmallGridWord* word = Find(text)) {
    word->Unravel(animated);
  }
}

void SmallWordsList::UpdateWord(const MaskableWord& mask, bool addUnmasked, bool animated) {
  if (SmallGridWord* word = Find(mask.text)) {
    word->UpdateWord(mask, addUnmasked, animated);
  }
}

std::vector<SmallWordState> SmallWordsList::States() const {
  std::vector<SmallWordState> states;
  for (const SmallGridWord* word : Words()) {
    states.push_back({word->Text(), word->GetMaskableWord(), word->IsUnraveled()});
  }
  return states;
}

SmallGridWord* SmallWordsList::SuggestWordForWholeWordHint() const {
  const std::optional<std::size_t> index = SmallWordsOrder::WholeWordHintTarget(States());
  // The index fits Words() because States() was built from the same handles in the same order,
  // with no rebuild in between.
  return index ? Words()[*index] : nullptr;
}

SmallGridWord* SmallWordsList::SuggestWordForLetterHint() const {
  const std::optional<std::size_t> index = SmallWordsOrder::LetterHintTarget(States());
  return index ? Words()[*index] : nullptr;
}

bool SmallWordsList::HintWord() {
  // The stock is only read here; this method takes nothing from it.
  if (DataManager::WordBonusAmount() <= 0) {
    return false;
  }
  SmallGridWord* target = SuggestWordForWholeWordHint();
  if (target == nullptr) {
    return false;
  }
  const std::string text = target->Text();
  // The text used as its own mask has no masked letter, so the whole word opens. The pill is not
  // marked as unravelled by this.
  target->UpdateWord(MaskableWord(text, text), true, true);
  return true;
}

std::vector<MaskableWord> SmallWordsList::MaskableWords() const {
  std::vector<MaskableWord> masks;
  for (const SmallGridWord* word : Words()) {
    masks.push_back(word->GetMaskableWord());
  }
  return masks;
}

void SmallWordsList::FillSmallWordsList(const LevelData& levelData, const LevelState* state,
                                        const AutoHintSettings& settings, float shownLevel) {
  if (state != nullptr) {
    ChangeWords(state->smallWordsList);
    for (const std::string& found : state->levelWords) {
      // The pill takes the current colour before the index moves on, so each found word gets its
      // own step and the next word found continues from there.
      Unravel(found, false);
      if (WordColorFactory* factory = WordColorFactory::Instance()) {
        factory->SetColorIndex(factory->ColorIndex() + 1);
      }
    }
    // Saved masks stand as they are; the automatic hints below are for a fresh list.
    return;
  }
  std::vector<std::string> texts;
  for (const LevelWord& word : levelData.words) {
    texts.push_back(word.word);
  }
  const std::vector<std::string> order = SmallWordsOrder::DisplayOrder(texts);
  ChangeWords(order);
  // The masks are for the first words of the order just laid out, so both calls must be given the
  // same order.
  for (const MaskableWord& mask : SmallWordsOrder::AutoHintMasks(order, settings, shownLevel)) {
    UpdateWord(mask, true, false);
  }
}
