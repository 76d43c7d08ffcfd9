// Collectable items that sit on cells of the board and are collected by a found word running through their
// cell; the calendar's candy flower is the one kind there is.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "game/GameDialog.h"

class GameCellBase;

class ExtraWordsItemController : public engine::Component {
 public:
  // Ties the items to the screen; `itemIsRegenerating` puts a new item down once one is collected.
  virtual void Init(GameDialog& gameDialog, bool itemIsRegenerating);
  // Drops the item template before the screen takes the controller off.
  virtual void Reset();
  // The item on `cell` was collected.
  virtual void OnFindCageWithItem(GameCellBase& cell);
  // Places items the kind's own way; nothing in the base.
  virtual void CustomGenerateItem() {}

  // A level word was found on these cells, in word order: each cell holding an item collects it.
  void OnWordSubmit(const std::vector<GameCellBase*>& cells);
  // Puts an item on `cell` unless the cell is found.
  void GenerateItem(GameCellBase& cell);
  void GenerateItemForRandomCage(const std::vector<GameCellBase*>& cells);
  void GenerateItemForAllCage(const std::vector<GameCellBase*>& cells);
  static const engine::Sprite* LoadSprite(std::string_view path);

  // The item on `cell`, or nullptr.
  engine::GameObject* ItemOn(const GameCellBase& cell) const;

 protected:
  engine::Handle<GameDialog> _gameDialog;
  bool _itemIsRegenerating = false;
  bool _needToGenerate = false;
  // The template the items are made from; empty once reset.
  std::string _extraItemCageResources;
  std::map<const GameCellBase*, engine::Handle<engine::GameObject>> _itemImageComponents;
};
