// Placing and collecting board items.
#include "Crossword/KvxcExtraWordsItemController.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Templates.h"
#include "engine/Widgets.h"

// Keeps the list of items lying on crossword cells, places new ones on clear cells and removes
// them when their cell is filled. A collected item sets _needToGenerate if the controller
// regenerates; this base only raises the flag, and a derived class acts on it. GenerateItem lowers
// it once an item is really placed.
void KvxcExtraWordsItemController::Init(bool itemIsRegenerating) {
  _itemIsRegenerating = itemIsRegenerating;
}

// Items on the board and their list stay; a derived class that wants them gone removes them
// itself.
void KvxcExtraWordsItemController::Reset() {
  _itemSpriteResources.clear();
}

void KvxcExtraWordsItemController::OnWordSubmit(const std::vector<LetterCage*>& enteredLetterCages) {
  for (LetterCage* cage : enteredLetterCages) {
    // Read again for each cell, because collecting changes the list. A cell given twice is
    // therefore collected once.
    const std::vector<LetterCage*> carrying = CagesWithItems();
    if (std::find(carrying.begin(), carrying.end(), cage) != carrying.end()) {
      OnFindCageWithItem(cage);
    }
  }
}

// Also raises the flag for a cell without an item, so callers that need a match check first, as
// OnWordSubmit does.
void KvxcExtraWordsItemController::OnFindCageWithItem(LetterCage* letterCage) {
  auto found = std::find_if(_itemImageComponents.begin(), _itemImageComponents.end(),
                            [letterCage](const auto& entry) { return entry.first.Get() == letterCage; });
  if (found != _itemImageComponents.end()) {
    if (engine::GameObject* item = found->second.Get()) {
      engine::Destroy(*item);
    }
    _itemImageComponents.erase(found);
  }
  if (_itemIsRegenerating) {
    _needToGenerate = true;
  }
}

// If the drawn cell is filled already, GenerateItem refuses it and no other is tried, so pass
// clear cells.
void KvxcExtraWordsItemController::GenerateItemForRandomCage(const std::vector<LetterCage*>& letterCages) {
  if (letterCages.empty()) {
    return;
  }
  // Not seeded from the level: the item's cell differs from one play to the next.
  GenerateItem(
      letterCages[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(letterCages.size())))]);
}

void KvxcExtraWordsItemController::GenerateItemForAllCage(const std::vector<LetterCage*>& letterCages) {
  for (LetterCage* cage : letterCages) {
    GenerateItem(cage);
  }
}

// The template named in _extraItemCageResources must be set and registered before this call.
void KvxcExtraWordsItemController::GenerateItem(LetterCage* letterCage) {
  if (letterCage == nullptr || !letterCage->IsClear()) {
    return;
  }
  // Lowered after the check, so a refused cell leaves the request standing.
  _needToGenerate = false;
  engine::GameObject& item = engine::Widgets::Instantiate(_extraItemCageResources, letterCage->gameObject());
  engine::RectTransform& rect = engine::RectTransform::Of(item);
  if (const engine::RectTransform* cell = letterCage->Rect()) {
    // The item takes the cell's size in place of the template's own.
    rect.SetSize(cell->Size());
  }
  rect.SetAnchoredPosition({0, 0});
  rect.SetLocalScale(1.0F);
  _itemImageComponents.emplace_back(letterCage, &item);
}

std::vector<LetterCage*> KvxcExtraWordsItemController::CagesWithItems() const {
  std::vector<LetterCage*> cages;
  for (const auto& [cage, item] : _itemImageComponents) {
    if (LetterCage* view = cage.Get()) {
      cages.push_back(view);
    }
  }
  return cages;
}
