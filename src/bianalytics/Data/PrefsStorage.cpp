// Typed entries of the settings store as invariant texts.
#include "bianalytics/Data/PrefsStorage.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/ValueText.h"
#include "engine/Time.h"

namespace Orvalle::BiAnalytics {
namespace {

using DataStorage::DoubleText;
using DataStorage::FloatText;
using DataStorage::TryParseDouble;
using DataStorage::TryParseInt64;

// Keeps typed values in the engine's settings store as texts. The simpler types carry the others:
// booleans pass through the integer methods, dates through the long ones, and those through the
// string ones. Each call asks for the current store, so nothing is held between calls. Setters
// leave saving to a separate call of Save.
engine::Settings& Prefs() {
  return engine::Settings::Current();
}

// Removes every comma wherever it stands: "1,234,567" becomes "1234567", but "1,5" becomes "15",
// so a comma never acts as a decimal point.
std::string WithoutGroupSeparators(std::string text) {
  std::erase(text, ',');
  return text;
}

}  // namespace

std::string PrefsStorage::GetString(const std::string& key, const std::string& defaultValue) {
  return Prefs().HasKey(key) ? Prefs().GetString(key, defaultValue) : defaultValue;
}

void PrefsStorage::SetString(const std::string& key, const std::string& value) {
  Prefs().SetString(key, value);
}

bool PrefsStorage::Has(const std::string& key) {
  return Prefs().HasKey(key);
}

void PrefsStorage::Delete(const std::string& key) {
  Prefs().DeleteKey(key);
}

std::int32_t PrefsStorage::GetInt(const std::string& key, std::int32_t defaultValue) {
  return Has(key) ? DataStorage::TryParseInt32(GetString(key)).value_or(defaultValue) : defaultValue;
}

void PrefsStorage::SetInt(const std::string& key, std::int32_t value) {
  SetString(key, std::to_string(value));
}

bool PrefsStorage::GetBool(const std::string& key, bool defaultValue) {
  // Only a stored 1 is true; 2 reads as false, and a text that is no integer falls back to the
  // default through GetInt.
  return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PrefsStorage::SetBool(const std::string& key, bool value) {
  SetInt(key, value ? 1 : 0);
}

float PrefsStorage::GetFloat(const std::string& key, float defaultValue) {
  return Has(key) ? DataStorage::TryParseFloat(GetString(key)).value_or(defaultValue) : defaultValue;
}

void PrefsStorage::SetFloat(const std::string& key, float value) {
  SetString(key, FloatText(value));
}

std::int64_t PrefsStorage::GetLong(const std::string& key, std::int64_t defaultValue) {
  if (!Has(key)) {
    return defaultValue;
  }
  const std::string text = WithoutGroupSeparators(GetString(key));
  // The integer parse comes first because a double cannot hold every whole number above 2^53
  // exactly.
  if (std::optional<std::int64_t> value = TryParseInt64(text)) {
    return *value;
  }
  const std::optional<double> real = TryParseDouble(text);
  // Accepts whole reals: "12.0" gives 12, "12.5" the default. The bounds lie just inside the
  // 64-bit range, so the cast cannot overflow; infinities fail them, and NaN fails the comparison
  // with its truncation.
  if (real && std::trunc(*real) == *real && *real >= -9.2e18 && *real <= 9.2e18) {
    return static_cast<std::int64_t>(*real);
  }
  return defaultValue;
}

void PrefsStorage::SetLong(const std::string& key, std::int64_t value) {
  SetString(key, std::to_string(value));
}

double PrefsStorage::GetDouble(const std::string& key, double defaultValue) {
  return Has(key) ? TryParseDouble(WithoutGroupSeparators(GetString(key))).value_or(defaultValue)
                  : defaultValue;
}

void PrefsStorage::SetDouble(const std::string& key, double value) {
  SetString(key, DoubleText(value));
}

lang::DateTime PrefsStorage::GetDateTime(const std::string& key, lang::DateTime defaultValue) {
  if (!Has(key)) {
    return defaultValue;
  }
  // The fallback equals the mark for the smallest date, so an entry that is present but not a
  // whole number reads as MinValue, not as defaultValue.
  const std::int64_t fileTime = GetLong(key, -1);
  return fileTime == -1 ? lang::DateTime::MinValue() : lang::DateTime::FromFileTimeUtc(fileTime);
}

void PrefsStorage::SetDateTime(const std::string& key, lang::DateTime value) {
  // Ticks are compared, so the smallest date gets its mark whatever its kind.
  if (value.Ticks() == lang::DateTime::MinValue().Ticks()) {
    SetLong(key, -1);
    return;
  }
  // Only local times are shifted, by the zone of the engine's clock; a value of any other kind is
  // written as it stands.
  const lang::DateTime utc = value.Kind() == lang::DateTimeKind::Local
                                 ? value.ToUniversalTime(engine::Time::GetClock().Zone())
                                 : value;
  SetLong(key, utc.ToFileTimeUtc());
}

void PrefsStorage::Save() {
  Prefs().Save();
}

void PrefsStorage::Clear() {
  Prefs().DeleteAll();
}

}  // namespace Orvalle::BiAnalytics
