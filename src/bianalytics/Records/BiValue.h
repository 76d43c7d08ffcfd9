// The values of a BI event record: null, booleans, integers, 32- and 64-bit reals, texts, lists and
// dictionaries that keep their insertion order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Orvalle::BiAnalytics {

// Models a record's data as a tree: a value is a scalar, a text, or a list or dictionary of
// further values. The implicit constructors let callers pass plain C++ values where a BiValue is
// expected. Lists and dictionaries sit behind shared pointers to const, which lets the type
// contain itself and makes copies of a value share one unchanging container. The forward
// declarations are needed because the types refer to each other.
struct BiValue;
using BiList = std::vector<BiValue>;
class BiDictionary;

struct BiValue {
  using Value = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, std::string,
                             std::shared_ptr<const BiList>, std::shared_ptr<const BiDictionary>>;
  // A default-built value holds std::monostate, which stands for null.
  Value value;

  BiValue() = default;
  BiValue(std::nullptr_t) {}                                     // NOLINT(google-explicit-constructor)
  BiValue(bool flag) : value(flag) {}                            // NOLINT(google-explicit-constructor)
  BiValue(int number) : value(std::int64_t{number}) {}           // NOLINT(google-explicit-constructor)
  BiValue(std::int64_t number) : value(number) {}                // NOLINT(google-explicit-constructor)
  BiValue(std::uint64_t number) : value(number) {}               // NOLINT(google-explicit-constructor)
  BiValue(float number) : value(number) {}                       // NOLINT(google-explicit-constructor)
  BiValue(double number) : value(number) {}                      // NOLINT(google-explicit-constructor)
  BiValue(std::string text) : value(std::move(text)) {}          // NOLINT(google-explicit-constructor)
  // Without this overload a literal would turn into a bool, since pointer to bool is a built-in
  // conversion and wins over building a std::string. The pointer must not be null.
  BiValue(const char* text) : value(std::string(text)) {}        // NOLINT(google-explicit-constructor)
  // Keeps a character as a one-letter text; otherwise 'A' would be promoted to int and stored as
  // 65.
  BiValue(char character) : value(std::string(1, character)) {}  // NOLINT(google-explicit-constructor)
  BiValue(BiList list);                                          // NOLINT(google-explicit-constructor)
  BiValue(BiDictionary dictionary);                              // NOLINT(google-explicit-constructor)
};

// Entries in the order they were first added; setting a key again replaces its value in place.
class BiDictionary {
 public:
  using Entry = std::pair<std::string, BiValue>;

  // Scans from the front, so the cost grows with the number of entries. Setting a, b and then a
  // again leaves the order a, b with the new value for a.
  void Set(const std::string& key, BiValue value) {
    for (Entry& entry : _entries) {
      if (entry.first == key) {
        entry.second = std::move(value);
        return;
      }
    }
    _entries.emplace_back(key, std::move(value));
  }
  // Returns nullptr for a missing key, unlike a key whose value is null. The pointer leads into
  // the vector, so adding an entry or clearing may invalidate it.
  const BiValue* Find(const std::string& key) const {
    for (const Entry& entry : _entries) {
      if (entry.first == key) {
        return &entry.second;
      }
    }
    return nullptr;
  }
  void Clear() { _entries.clear(); }
  bool Empty() const { return _entries.empty(); }
  std::size_t Size() const { return _entries.size(); }
  std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
  std::vector<Entry>::const_iterator end() const { return _entries.end(); }

 private:
  std::vector<Entry> _entries;
};

inline BiValue::BiValue(BiList list) : value(std::make_shared<const BiList>(std::move(list))) {}

// Defined after BiDictionary because make_shared needs the complete type.
inline BiValue::BiValue(BiDictionary dictionary)
    : value(std::make_shared<const BiDictionary>(std::move(dictionary))) {}

}  // namespace Orvalle::BiAnalytics
