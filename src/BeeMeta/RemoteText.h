// Pieces of the events' remote texts: comma lists, trimmed entries and invariant numbers.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace RemoteText {

// Without leading and trailing white space.
std::string_view Trim(std::string_view text);
// The pieces between `separator`s, empty ones kept, untrimmed.
std::vector<std::string_view> Split(std::string_view text, char separator);
// The whole trimmed text as a decimal integer, or none.
std::optional<int> Int(std::string_view text);
// The whole trimmed text as an invariant real, or none.
std::optional<float> Real(std::string_view text);

}  // namespace RemoteText
