// The items of the player's economy; every price, reward and counter names one.
#pragma once

#include <array>
#include <cstdint>
#include <string>

enum class ResourceItem : std::int32_t {
  Coin = 0,
  Letter = 1,
  Word = 2,
  Oxygen = 3,
  Star = 4,
  LevelStar = 5,
  Rocket = 6,
  SpecifiedLetter = 7,
  PiggyCoin = 8,
  BattlePassBadge = 9,
  None = 10
};

// Every value in declaration order, Coin first and None last.
inline constexpr std::array<ResourceItem, 11> kAllResourceItems = {
    ResourceItem::Coin,      ResourceItem::Letter,
    ResourceItem::Word,      ResourceItem::Oxygen,
    ResourceItem::Star,      ResourceItem::LevelStar,
    ResourceItem::Rocket,    ResourceItem::SpecifiedLetter,
    ResourceItem::PiggyCoin, ResourceItem::BattlePassBadge,
    ResourceItem::None};

// The item's name as stored keys and analytics use it ("Coin"); a value outside the enumeration is written as
// its number.
std::string ToString(ResourceItem item);
