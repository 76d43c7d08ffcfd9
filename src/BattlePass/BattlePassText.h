// The stored battle-pass texts: '|'-separated fields, '$'-separated records, booleans "True" and "False".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace BattlePassText {

inline constexpr char BATTLE_PASS_SEPARATOR = '$';

// The pieces between separators, empty ones kept or dropped.
std::vector<std::string_view> Split(std::string_view text, char separator, bool keepEmpty);
std::string Join(const std::vector<std::string>& pieces, char separator);
// "True" in any letter case; anything else reads as false.
bool Bool(std::string_view text);
const char* BoolText(bool value);
// A decimal integer; 0 when it does not parse.
std::int64_t Integer(std::string_view text);

}  // namespace BattlePassText
