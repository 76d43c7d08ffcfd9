// The enumerations of the plant collection, whose member names take part in table ids and stored texts.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "shell/ResourceItem.h"

namespace plant {

enum class PlantInteractType : std::int32_t { Sunbathing = 0, Music = 1 };

enum class PlantRarityType : std::int32_t { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4 };

enum class PlantGraphicType : std::int32_t {
  Idle = 0,
  Grow = 1,
  Sunbathing = 2,
  Music = 3,
  IdleToSunbathing = 4,
  IdleToMusic = 5,
  SunbathingToIdle = 6,
  MusicToIdle = 7
};

// Each enumeration's members by name, in value order, and its own name for error lines.
template <class E>
struct EnumMembers;

template <>
struct EnumMembers<PlantInteractType> {
  static constexpr std::string_view kName = "PlantInteractType";
  static constexpr std::array<std::pair<std::string_view, PlantInteractType>, 2> kMembers{{
      {"Sunbathing", PlantInteractType::Sunbathing},
      {"Music", PlantInteractType::Music},
  }};
};

template <>
struct EnumMembers<PlantRarityType> {
  static constexpr std::string_view kName = "PlantRarityType";
  static constexpr std::array<std::pair<std::string_view, PlantRarityType>, 5> kMembers{{
      {"Common", PlantRarityType::Common},
      {"Uncommon", PlantRarityType::Uncommon},
      {"Rare", PlantRarityType::Rare},
      {"Epic", PlantRarityType::Epic},
      {"Legendary", PlantRarityType::Legendary},
  }};
};

template <>
struct EnumMembers<PlantGraphicType> {
  static constexpr std::string_view kName = "PlantGraphicType";
  static constexpr std::array<std::pair<std::string_view, PlantGraphicType>, 8> kMembers{{
      {"Idle", PlantGraphicType::Idle},
      {"Grow", PlantGraphicType::Grow},
      {"Sunbathing", PlantGraphicType::Sunbathing},
      {"Music", PlantGraphicType::Music},
      {"IdleToSunbathing", PlantGraphicType::IdleToSunbathing},
      {"IdleToMusic", PlantGraphicType::IdleToMusic},
      {"SunbathingToIdle", PlantGraphicType::SunbathingToIdle},
      {"MusicToIdle", PlantGraphicType::MusicToIdle},
  }};
};

template <>
struct EnumMembers<ResourceItem> {
  static constexpr std::string_view kName = "ResourceItem";
  static constexpr std::array<std::pair<std::string_view, ResourceItem>, 11> kMembers{{
      {"Coin", ResourceItem::Coin},
      {"Letter", ResourceItem::Letter},
      {"Word", ResourceItem::Word},
      {"Oxygen", ResourceItem::Oxygen},
      {"Star", ResourceItem::Star},
      {"LevelStar", ResourceItem::LevelStar},
      {"Rocket", ResourceItem::Rocket},
      {"SpecifiedLetter", ResourceItem::SpecifiedLetter},
      {"PiggyCoin", ResourceItem::PiggyCoin},
      {"BattlePassBadge", ResourceItem::BattlePassBadge},
      {"None", ResourceItem::None},
  }};
};

// The member of that name (letter case as declared), or none.
template <class E>
constexpr const E* FindEnumMember(std::string_view name) {
  for (const auto& member : EnumMembers<E>::kMembers) {
    if (member.first == name) {
      return &member.second;
    }
  }
  return nullptr;
}

// The member's name; a value outside the enumeration has none and gives an empty text.
template <class E>
constexpr std::string_view EnumMemberName(E value) {
  for (const auto& member : EnumMembers<E>::kMembers) {
    if (member.second == value) {
      return member.first;
    }
  }
  return {};
}

}  // namespace plant
