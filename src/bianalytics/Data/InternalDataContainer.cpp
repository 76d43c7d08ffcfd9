// The record's typed reads and writes through the per-type caches.
#include "bianalytics/Data/InternalDataContainer.h"

#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/ValueText.h"

namespace Orvalle::BiAnalytics {
namespace {

using namespace DataStorage;

// Gives typed access to a record that holds only texts. Setters go through Write, which puts the
// typed value in the cache of its type and the text in the record; getters go through Read, which
// prefers that cache and otherwise parses the text. Setters change memory only, and of the methods
// here Delete alone saves. Write touches one cache, so getters agree with the record only while a
// key keeps one type.
constexpr int kRealDecimals = 5;

}  // namespace

template <class V, class Parse>
V InternalDataContainer::Read(std::map<std::string, V>& cache, const std::string& key, V defaultValue,
                              Parse parse) {
  // A cached value wins even when it is null or empty: after SetString with null, GetString
  // answers null, while the same entry read back from the store gives the default.
  if (auto cached = cache.find(key); cached != cache.end()) {
    return cached->second;
  }
  const std::optional<std::string> text = Value().Get(key);
  // The record answers an empty text for a key it lacks, so absent, null and empty entries all end
  // here.
  if (!text || text->empty()) {
    return defaultValue;
  }
  // The parsed value is not cached, so each read of a key that was never set through this type
  // parses the record's current text again.
  return parse(*text);
}

template <class V>
void InternalDataContainer::Write(std::map<std::string, V>& cache, const std::string& key, V value,
                                  std::optional<std::string> text) {
  cache[key] = std::move(value);
  Value().Set(key, std::move(text));
}

// The typed caches must be cleared too, or Read would go on answering the deleted value. The base
// call then writes the whole record, including earlier changes that were not yet saved.
void InternalDataContainer::Delete(const std::string& key) {
  _strings.erase(key);
  _ints.erase(key);
  _longs.erase(key);
  _booleans.erase(key);
  _doubles.erase(key);
  _decimals.erase(key);
  _floats.erase(key);
  BaseDataContainer::Delete(key);
}

std::optional<std::string> InternalDataContainer::GetString(const std::string& key,
                                                            std::optional<std::string> defaultValue) {
  return Read(_strings, key, std::move(defaultValue),
              [](const std::string& text) { return std::optional(text); });
}

bool InternalDataContainer::GetBool(const std::string& key, bool defaultValue) {
  return Read(_booleans, key, defaultValue,
              [](const std::string& text) { return TryParseBool(text).value_or(false); });
}

std::int32_t InternalDataContainer::GetInt(const std::string& key, std::int32_t defaultValue) {
  return Read(_ints, key, defaultValue,
              [](const std::string& text) { return TryParseInt32(text).value_or(0); });
}

std::int64_t InternalDataContainer::GetLong(const std::string& key, std::int64_t defaultValue) {
  return Read(_longs, key, defaultValue,
              [](const std::string& text) { return TryParseInt64(text).value_or(std::int64_t{0}); });
}

double InternalDataContainer::GetDouble(const std::string& key, double defaultValue) {
  return Read(_doubles, key, defaultValue,
              [](const std::string& text) { return TryParseDouble(text).value_or(0.0); });
}

Decimal InternalDataContainer::GetDecimal(const std::string& key, Decimal defaultValue) {
  return Read(_decimals, key, defaultValue,
              [](const std::string& text) { return TryParseDouble(text).value_or(0.0); });
}

float InternalDataContainer::GetFloat(const std::string& key, float defaultValue) {
  return Read(_floats, key, defaultValue,
              [](const std::string& text) { return TryParseFloat(text).value_or(0.0f); });
}

void InternalDataContainer::SetString(const std::string& key, std::optional<std::string> value) {
  // The copy is made before the value is moved away, because the cache and the record each need
  // their own.
  std::optional<std::string> text = value;
  Write(_strings, key, std::move(value), std::move(text));
}

void InternalDataContainer::SetBool(const std::string& key, bool value) {
  Write(_booleans, key, value, std::string(value ? "True" : "False"));
}

void InternalDataContainer::SetInt(const std::string& key, std::int32_t value) {
  Write(_ints, key, value, std::to_string(value));
}

void InternalDataContainer::SetLong(const std::string& key, std::int64_t value) {
  Write(_longs, key, value, std::to_string(value));
}

void InternalDataContainer::SetDouble(const std::string& key, double value) {
  // The cache keeps full precision but the text does not: 0.123456789 reads back unchanged until
  // the record is reloaded, then as 0.12346.
  Write(_doubles, key, value, FixedText(value, kRealDecimals));
}

void InternalDataContainer::SetDecimal(const std::string& key, Decimal value) {
  Write(_decimals, key, value, FixedText(value, kRealDecimals));
}

void InternalDataContainer::SetFloat(const std::string& key, float value) {
  Write(_floats, key, value, FixedText(value, kRealDecimals));
}

}  // namespace Orvalle::BiAnalytics
