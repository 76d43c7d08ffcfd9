// The base of the board items on crossword cells: an item sits on a clear cell and is collected when the cell
// is filled, by a word or a hint; a regenerating controller then places a new one.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Crossword/LetterCage.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class KvxcExtraWordsItemController : public engine::Component {
 public:
  virtual void Init(bool itemIsRegenerating);
  virtual void Reset();
  // Collects the item of each given view that carries one, in order.
  void OnWordSubmit(const std::vector<LetterCage*>& enteredLetterCages);
  virtual void OnFindCageWithItem(LetterCage* letterCage);
  virtual void CustomGenerateItem() {}
  // The named picture resource.
  static std::string LoadSprite(std::string_view path) { return std::string(path); }
  void GenerateItemForRandomCage(const std::vector<LetterCage*>& letterCages);
  void GenerateItemForAllCage(const std::vector<LetterCage*>& letterCages);
  void GenerateItem(LetterCage* letterCage);

  // The views that carry an item now.
  std::vector<LetterCage*> CagesWithItems() const;

 protected:
  std::vector<std::pair<engine::Handle<LetterCage>, engine::Handle<engine::GameObject>>> _itemImageComponents;
  std::string _itemSpriteResources;
  bool _itemIsRegenerating = false;
  bool _needToGenerate = false;
  // The template of an item.
  std::string _extraItemCageResources;
};
