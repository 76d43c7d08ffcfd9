// The one-line text forms of the stored plant records: fields joined by '|', each piece read leniently so a
// piece that does not read gives its type's zero value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lang/DateTime.h"
#include "plant/PlantTypes.h"

namespace plant {

class PlantRecordText {
 public:
  static constexpr char kSeparator = '|';

  // The pieces of `text` when it has at least `count` of them (empty pieces count); none otherwise.
  static std::optional<std::vector<std::string>> Split(std::string_view text, std::size_t count);
  static std::string Join(const std::vector<std::string>& pieces);

  static std::int32_t ReadInt(std::string_view piece);
  static std::int64_t ReadLong(std::string_view piece);
  // True or False in any letter case, white space around allowed; none otherwise.
  static std::optional<bool> TryReadBool(std::string_view piece);
  // TryReadBool, false when the piece is neither.
  static bool ReadBool(std::string_view piece);
  // "MM/dd/yyyy HH:mm:ss"; 0001-01-01 00:00:00 otherwise.
  static lang::DateTime ReadDateTime(std::string_view piece);
  // Matched by name, letter case as declared; member 0 otherwise.
  template <class E>
  static E ReadEnum(std::string_view piece) {
    const E* member = FindEnumMember<E>(piece);
    return member != nullptr ? *member : static_cast<E>(0);
  }

  static std::string WriteBool(bool value) { return value ? "True" : "False"; }
  static std::string WriteDateTime(const lang::DateTime& value);
  template <class E>
  static std::string WriteEnum(E value) {
    std::string_view name = EnumMemberName(value);
    return name.empty() ? std::to_string(static_cast<std::int32_t>(value)) : std::string(name);
  }
};

}  // namespace plant
