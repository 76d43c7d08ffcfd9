// The texts of stored numbers and booleans, in the invariant form whatever the device's language settings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IStorage.h"

namespace Orvalle::DataStorage {

// Decimal digits with an optional sign, white space around them allowed; std::invalid_argument otherwise.
std::int64_t ParseDecimal(const StorageText& text);
// As ParseDecimal, none for a text that does not parse.
std::optional<std::int64_t> TryParseInt64(std::string_view text);
// As ParseDecimal, none for a text that does not parse or lies outside the 32-bit range.
std::optional<std::int32_t> TryParseInt32(std::string_view text);
// The shortest text that reads back to the same value, with '.' as its decimal point.
std::string FloatText(float value);
std::string DoubleText(double value);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
// Fixed point with `decimals` places and '.' as the decimal point.
std::string FixedText(double value, int decimals);
// "True" or "False" in any letter case, white space around allowed.
std::optional<bool> TryParseBool(std::string_view text);

}  // namespace Orvalle::DataStorage
