// The inline picture tag and the reward term of each economy item.
#include "shell/Extentions/ResourceItemExtensions.h"

#include <stdexcept>

namespace Extentions {
namespace {

// Turns an economy item into two texts, the inline picture tag and the reward term, each through
// its own switch. Items with no text break out of the switch and end here, as does a value outside
// the enumeration, which matches no case. Since this function throws and never returns, its
// callers need no return after it.
[[noreturn]] void Reject(ResourceItem item) {
  throw std::out_of_range("resourceItem: " + ToString(item) + " has no text here");
}

}  // namespace

std::string ResourceItemExtensions::GetResourceFontSpriteAssetName(ResourceItem item) {
  switch (item) {
    case ResourceItem::Coin:
      return "<sprite name=coin>";
    case ResourceItem::Letter:
      return "<sprite name=lamp>";
    case ResourceItem::Word:
      return "<sprite name=wand>";
    case ResourceItem::Oxygen:
      return "<sprite name=oxygen>";
    case ResourceItem::Star:
    case ResourceItem::LevelStar:
      return "<sprite name=star>";
    case ResourceItem::Rocket:
      return "<sprite name=rocket>";
    case ResourceItem::SpecifiedLetter:
      return "<sprite name=key>";
    case ResourceItem::None:
      return "";
    // Named instead of left to a default label, so a compiler can warn when a new item is not
    // handled.
    case ResourceItem::PiggyCoin:
    case ResourceItem::BattlePassBadge:
      break;
  }
  Reject(item);
}

std::string ResourceItemExtensions::GetRewardResourcesLocalizationName(ResourceItem item) {
  switch (item) {
    case ResourceItem::Coin:
      return "RewardCoins";
    case ResourceItem::Letter:
      return "RewardLetters";
    case ResourceItem::Word:
      return "RewardWords";
    case ResourceItem::Oxygen:
      return "RewardOxygen";
    case ResourceItem::Star:
      return "RewardStars";
    // Has no term yet is accepted, whereas None is rejected here.
    case ResourceItem::LevelStar:
      return "";
    case ResourceItem::Rocket:
      return "RewardRockets";
    case ResourceItem::SpecifiedLetter:
      return "RewardSpecifiedLetters";
    case ResourceItem::PiggyCoin:
    case ResourceItem::BattlePassBadge:
    case ResourceItem::None:
      break;
  }
  Reject(item);
}

}  // namespace Extentions
