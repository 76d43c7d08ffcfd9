// An in-memory store for tests that counts every call by operation and can fail one operation.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <variant>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageNotifications.h"

namespace bianalytics::testing {

// A value is held with its type: a typed read or presence test of another type answers as for a missing key.
class CountingStorage : public Orvalle::DataStorage::StorageNotifications {
 public:
  using Text = Orvalle::DataStorage::StorageText;
  using Value = std::variant<std::int32_t, float, Text, bool, lang::DateTime, std::int64_t>;

  // Keyed by the operation name handed to Count, such as "GetInt". An operation that was never
  // called has no entry, and a call that ends in the throw is counted as well.
  std::map<std::string, int> calls;
  // All types share this one map, so a key holds one value at a time: SetInt("k", 5) followed by
  // SetString("k", ...) leaves only the text, and HasInt("k") then answers false.
  std::map<std::string, Value> values;
  // The operation ("SetInt", "HasBool", ...) that throws std::runtime_error.
  std::string failing;

  // Uses find because operator[] would insert a zero entry and cannot be called in a const method.
  // An operation without an entry gives 0.
  int Calls(const std::string& operation) const {
    auto it = calls.find(operation);
    return it == calls.end() ? 0 : it->second;
  }
  // Reads, writes and presence tests all add to this sum, so an unchanged total between two
  // moments means the store was not touched at all.
  int TotalCalls() const {
    int total = 0;
    for (const auto& [name, count] : calls) {
      total += count;
    }
    return total;
  }

  void SetInt(const std::string& key, std::int32_t value) override { Set("SetInt", key, value); }
  std::int32_t GetInt(const std::string& key, std::int32_t d) override { return Get("GetInt", key, d); }
  void SetFloat(const std::string& key, float value) override { Set("SetFloat", key, value); }
  float GetFloat(const std::string& key, float d) override { return Get("GetFloat", key, d); }
  void SetString(const std::string& key, const Text& value) override { Set("SetString", key, value); }
  Text GetString(const std::string& key, const Text& d) override { return Get("GetString", key, d); }
  void SetBool(const std::string& key, bool value) override { Set("SetBool", key, value); }
  bool GetBool(const std::string& key, bool d) override { return Get("GetBool", key, d); }
  void SetDateTime(const std::string& key, lang::DateTime value) override { Set("SetDateTime", key, value); }
  lang::DateTime GetDateTime(const std::string& key, lang::DateTime d) override {
    return Get("GetDateTime", key, d);
  }
  void SetLong(const std::string& key, std::int64_t value) override { Set("SetLong", key, value); }
  std::int64_t GetLong(const std::string& key, std::int64_t d) override { return Get("GetLong", key, d); }
  // Looks at the key alone. After SetBool("k", true) this answers true, while HasInt("k") answers
  // false.
  bool Has(const std::string& key) override {
    Count("Has");
    return values.contains(key);
  }
  bool HasInt(const std::string& key) override { return Holds<std::int32_t>("HasInt", key); }
  bool HasFloat(const std::string& key) override { return Holds<float>("HasFloat", key); }
  bool HasString(const std::string& key) override { return Holds<Text>("HasString", key); }
  bool HasBool(const std::string& key) override { return Holds<bool>("HasBool", key); }
  bool HasDateTime(const std::string& key) override { return Holds<lang::DateTime>("HasDateTime", key); }
  bool HasLong(const std::string& key) override { return Holds<std::int64_t>("HasLong", key); }

 private:
  void Count(const std::string& operation) {
    // Counted before the comparison with the failing operation, so a test can see that a call was
    // tried even though it threw.
    ++calls[operation];
    if (operation == failing) {
      throw std::runtime_error(operation + " failed");
    }
  }
  template <class T>
  void Set(const std::string& operation, const std::string& key, const T& value) {
    // Must stay ahead of the write: when this operation is the failing one, the throw leaves the
    // earlier value in place.
    Count(operation);
    // Replaces the type together with the value, where a plain insert would keep the first value
    // stored under the key.
    values.insert_or_assign(key, Value(value));
  }
  template <class T>
  T Get(const std::string& operation, const std::string& key, const T& defaultValue) {
    Count(operation);
    auto it = values.find(key);
    // The type is tested before std::get, which would throw std::bad_variant_access on another
    // type. After SetInt("k", 5), GetLong("k", 7) therefore gives 7, with no conversion from int.
    return it != values.end() && std::holds_alternative<T>(it->second) ? std::get<T>(it->second)
                                                                       : defaultValue;
  }
  template <class T>
  bool Holds(const std::string& operation, const std::string& key) {
    Count(operation);
    auto it = values.find(key);
    // Applies the same type test as Get, so a typed presence test answers true exactly when the
    // matching getter would return the stored value instead of its default.
    return it != values.end() && std::holds_alternative<T>(it->second);
  }
};

}  // namespace bianalytics::testing
