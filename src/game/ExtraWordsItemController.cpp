// Placing items on the board and collecting them; one item per cell at most.
#include "game/ExtraWordsItemController.h"

#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Templates.h"
#include "game/GameCellBase.h"
#include "game/GameDialog.h"

// Keeps track of which board cell holds which item, and takes the item away when a submitted word
// runs through its cell. A subclass supplies the template name and the way of placing; the base
// makes the object, fits it to the cell and records it in a map keyed by the cell's address.
// Collecting erases that entry and, for a regenerating kind, raises a flag that the subclass reads
// to place the next item.
void ExtraWordsItemController::Init(GameDialog& gameDialog, bool itemIsRegenerating) {
  _gameDialog = &gameDialog;
  _itemIsRegenerating = itemIsRegenerating;
}

// Items already on the board and their map entries stay; a kind that wants them gone removes them
// in its own override.
void ExtraWordsItemController::Reset() {
  _extraItemCageResources.clear();
}

void ExtraWordsItemController::OnFindCageWithItem(GameCellBase& cell) {
  const auto found = _itemImageComponents.find(&cell);
  // The entry goes even when the handle is already empty, as it may be if the item was destroyed
  // elsewhere.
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

void ExtraWordsItemController::OnWordSubmit(const std::vector<GameCellBase*>& cells) {
  // The loop runs over the word and not over the map, because the collecting override may erase
  // and insert map entries on the way.
  for (GameCellBase* cell : cells) {
    if (cell != nullptr && _itemImageComponents.contains(cell)) {
      OnFindCageWithItem(*cell);
    }
  }
}

void ExtraWordsItemController::GenerateItem(GameCellBase& cell) {
  if (cell.IsFound()) {
    return;
  }
  _needToGenerate = false;
  engine::GameObject* item = engine::Templates::Instantiate(_extraItemCageResources, &cell.gameObject());
  if (item == nullptr) {
    return;
  }
  _itemImageComponents[&cell] = item;
  engine::RectTransform& rect = engine::RectTransform::Of(*item);
  const engine::RectTransform& place = engine::RectTransform::Of(cell.gameObject());
  // With both anchors on one point the size delta is the full size, so an item on an 80 by 80 cell
  // becomes 80 by 80.
  rect.SetAnchorMin({0.5F, 0.5F});
  rect.SetAnchorMax({0.5F, 0.5F});
  rect.SetSizeDelta(place.Size());
  rect.SetAnchoredPosition({0, 0});
  rect.SetLocalScale(1);
}

void ExtraWordsItemController::GenerateItemForRandomCage(const std::vector<GameCellBase*>& cells) {
  if (cells.empty()) {
    return;
  }
  // The upper bound must be exclusive: three cells may give 0, 1 or 2. A null or found cell drawn
  // here places nothing, and there is no second draw.
  GameCellBase* cell =
      cells[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(cells.size())))];
  if (cell != nullptr) {
    GenerateItem(*cell);
  }
}

void ExtraWordsItemController::GenerateItemForAllCage(const std::vector<GameCellBase*>& cells) {
  for (GameCellBase* cell : cells) {
    if (cell != nullptr) {
      GenerateItem(*cell);
    }
  }
}

const engine::Sprite* ExtraWordsItemController::LoadSprite(std::string_view path) {
  return engine::Sprite::Find(path);
}

engine::GameObject* ExtraWordsItemController::ItemOn(const GameCellBase& cell) const {
  const auto found = _itemImageComponents.find(&cell);
  return found != _itemImageComponents.end() ? found->second.Get() : nullptr;
}
