// The settings store's entries as the framework's typed values.
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StoragePrefs.h"

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/ValueText.h"
#include "engine/Settings.h"

namespace Orvalle::DataStorage {
namespace {

// Typed values are reduced to the integer, real and text entries of the settings store, which is
// fetched anew for each access rather than held. Booleans pass through SetInt and GetInt,
// date-times and longs through SetString and GetString, so a subclass that overrides one of those
// also changes the types built on it.
engine::Settings& Prefs() {
  return engine::Settings::Current();
}

}  // namespace

void StoragePrefs::SetInt(const std::string& key, std::int32_t value) {
  Prefs().SetInt(key, value);
}

std::int32_t StoragePrefs::GetInt(const std::string& key, std::int32_t defaultValue) {
  return Prefs().GetInt(key, defaultValue);
}

void StoragePrefs::SetFloat(const std::string& key, float value) {
  Prefs().SetFloat(key, value);
}

float StoragePrefs::GetFloat(const std::string& key, float defaultValue) {
  return Prefs().GetFloat(key, defaultValue);
}

void StoragePrefs::SetString(const std::string& key, const StorageText& value) {
  // The difference between absent and empty is lost here: after std::nullopt is set, GetString
  // answers an empty text, not its default.
  Prefs().SetString(key, value.value_or(""));
}

StorageText StoragePrefs::GetString(const std::string& key, const StorageText& defaultValue) {
  engine::Settings& prefs = Prefs();
  if (!prefs.HasKey(key)) {
    return defaultValue;
  }
  std::string text = prefs.GetString(key);
  // An empty answer is either a stored empty text or an entry of another type, which answers the fallback.
  if (text.empty() && !prefs.GetString(key, "-").empty()) {
    // With an integer entry 5 the first read gives an empty text and the second gives "-", so the
    // default is returned; a stored empty text gives empty both times.
    return defaultValue;
  }
  return text;
}

void StoragePrefs::SetBool(const std::string& key, bool value) {
  SetInt(key, value ? 1 : 0);
}

bool StoragePrefs::GetBool(const std::string& key, bool defaultValue) {
  // Only 1 reads as true, so an integer entry 2 under this key gives false whatever the default.
  return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void StoragePrefs::SetDateTime(const std::string& key, lang::DateTime value) {
  SetString(key, std::to_string(value.Ticks()));
}

lang::DateTime StoragePrefs::GetDateTime(const std::string& key, lang::DateTime defaultValue) {
  // Tested first so that a missing key answers the default and never reaches ParseDecimal.
  if (!Has(key)) {
    return defaultValue;
  }
  return lang::DateTime(ParseDecimal(GetString(key, std::nullopt)));
}

void StoragePrefs::SetLong(const std::string& key, std::int64_t value) {
  SetString(key, std::to_string(value));
}

std::int64_t StoragePrefs::GetLong(const std::string& key, std::int64_t defaultValue) {
  if (!Has(key)) {
    return defaultValue;
  }
  // Has is also true for an integer entry, which GetString then answers with std::nullopt, so
  // defaultValue is not used for it.
  return ParseDecimal(GetString(key, std::nullopt));
}

bool StoragePrefs::Has(const std::string& key) {
  return Prefs().HasKey(key);
}

}  // namespace Orvalle::DataStorage
