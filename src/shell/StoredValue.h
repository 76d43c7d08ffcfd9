// Reads of single stored values that tell a key holding something unusable (another type, a number that is
// no finite value) from an absent key: the first is logged, naming what the value is, and both read as the
// fallback.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace StoredValue {

int Int(std::string_view key, int fallback, std::string_view what);
float Float(std::string_view key, float fallback, std::string_view what);
std::int64_t Long(std::string_view key, std::int64_t fallback, std::string_view what);
bool Bool(std::string_view key, bool fallback, std::string_view what);
std::string Text(std::string_view key, std::string_view fallback, std::string_view what);

}  // namespace StoredValue
