// The real numbers of the plant tables: point notation only, with no group separators, as the table reader
// and the vector cells read them.
#pragma once

#include <optional>
#include <string_view>

namespace plant {

// Optional white space, a sign, digits with at most one point (one digit at least), an optional exponent,
// optional white space; a value beyond the float range is an infinity or zero.
std::optional<float> ReadPointReal(std::string_view text);

}  // namespace plant
