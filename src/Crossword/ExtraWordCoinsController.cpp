// The coin item: coins fly from the item when it is collected.
#include "Crossword/ExtraWordCoinsController.h"

#include <algorithm>

#include "core/RCManager.h"
#include "engine/RectTransform.h"
#include "shell/ResourceAnimator.h"

// The base Init runs first, so the sprite and the cage resource name set here are the ones that
// remain.
void ExtraWordCoinsController::Init(bool itemIsRegenerating) {
  KvxcExtraWordsItemController::Init(itemIsRegenerating);
  _itemSpriteResources = LoadSprite("coins64h");
  _extraItemCageResources = "CrosswordCoinItem";
}

// Finds the item's image before handing over to the base method, because the coins start from its
// position; without an image they start from the default Vector2. With an amount of zero or less
// nothing is paid, yet the base method still runs.
void ExtraWordCoinsController::OnFindCageWithItem(LetterCage* letterCage) {
  const int amount = RCManager::GetInt(RCManager::ADDITIONAL_WORD_COINS_COST, 0);
  engine::Vector2 from;
  auto found = std::find_if(_itemImageComponents.begin(), _itemImageComponents.end(),
                            [letterCage](const auto& entry) { return entry.first.Get() == letterCage; });
  if (found != _itemImageComponents.end() && found->second) {
    from = engine::RectTransform::Of(*found->second).Position();
  }
  if (amount > 0) {
    ResourceAnimator::ChangeQuantityAnimated(ResourceItem::Coin, amount, from, "AdditionalWordOnLevel", 0.1F,
                                             2.5F);
  }
  KvxcExtraWordsItemController::OnFindCageWithItem(letterCage);
}
