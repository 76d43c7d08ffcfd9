// The items of the player's economy.
#include "shell/ResourceItem.h"

// Turns an item into text with one case per enumerator and no default, so a compiler that checks
// enum switches can flag a new item left out here. A value without a case becomes its number: 42
// gives "42".
std::string ToString(ResourceItem item) {
  switch (item) {
    case ResourceItem::Coin:
      return "Coin";
    case ResourceItem::Letter:
      return "Letter";
    case ResourceItem::Word:
      return "Word";
    case ResourceItem::Oxygen:
      return "Oxygen";
    case ResourceItem::Star:
      return "Star";
    case ResourceItem::LevelStar:
      return "LevelStar";
    case ResourceItem::Rocket:
      return "Rocket";
    case ResourceItem::SpecifiedLetter:
      return "SpecifiedLetter";
    case ResourceItem::PiggyCoin:
      return "PiggyCoin";
    case ResourceItem::BattlePassBadge:
      return "BattlePassBadge";
    case ResourceItem::None:
      return "None";
  }
  return std::to_string(static_cast<std::int32_t>(item));
}
