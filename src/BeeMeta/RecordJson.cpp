// Case-blind member lookup and the round-trip date-time form.
#include "BeeMeta/RecordJson.h"

#include <cmath>
#include <limits>

#include "core/UnreadableText.h"
#include "engine/Json.h"
#include "engine/Settings.h"

namespace RecordJson {
namespace {

// Reads typed values out of JSON records, falling back instead of failing. Int, Float, Bool, Text
// and Date look a member up through Find, check its JSON type and return the caller's fallback
// when it is absent or of another type, so one bad member does not cost the rest of the record.
// ReadStoredObject comes before them: it turns the text under a settings key into the object they
// read from.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Folds only A to Z, so the result does not depend on the locale and bytes of non-ASCII
    // letters must match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace

const nlohmann::json* Find(const nlohmann::json& object, std::string_view name) {
  if (!object.is_object()) {
    return nullptr;
  }
  // The exact spelling wins when a record holds several spellings of one name; the scan below then
  // takes the first match in the object's own order.
  if (auto exact = object.find(name); exact != object.end()) {
    return &*exact;
  }
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (SameName(it.key(), name)) {
      return &*it;
    }
  }
  return nullptr;
}

int Int(const nlohmann::json& object, std::string_view name, int fallback) {
  const nlohmann::json* member = Find(object, name);
  if (member == nullptr || !member->is_number()) {
    return fallback;
  }
  const double value = member->get<double>();
  // Checked while still a double, because converting NaN or an out-of-range value to int is
  // undefined behaviour.
  if (!std::isfinite(value) || value < std::numeric_limits<int>::min() ||
      value > std::numeric_limits<int>::max()) {
    return fallback;
  }
  // Drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
  return static_cast<int>(value);
}

float Float(const nlohmann::json& object, std::string_view name, float fallback) {
  const nlohmann::json* member = Find(object, name);
  return member != nullptr && member->is_number() ? member->get<float>() : fallback;
}

bool Bool(const nlohmann::json& object, std::string_view name, bool fallback) {
  const nlohmann::json* member = Find(object, name);
  return member != nullptr && member->is_boolean() ? member->get<bool>() : fallback;
}

std::string Text(const nlohmann::json& object, std::string_view name, std::string fallback) {
  const nlohmann::json* member = Find(object, name);
  return member != nullptr && member->is_string() ? member->get<std::string>() : std::move(fallback);
}

lang::DateTime Date(const nlohmann::json& object, std::string_view name, lang::DateTime fallback) {
  const nlohmann::json* member = Find(object, name);
  if (member == nullptr || !member->is_string()) {
    return fallback;
  }
  const std::optional<lang::DateTime> parsed = lang::DateTime::TryParseExact(member->get<std::string>(), "o");
  return parsed ? *parsed : fallback;
}

std::string DateText(lang::DateTime value) {
  return value.ToString("o");
}

::PlayerInfo ReadPlayerInfo(const nlohmann::json* json) {
  ::PlayerInfo info;
  if (json != nullptr) {
    info.Name = Text(*json, "Name");
    info.Symbol = Int(*json, "Symbol");
    info.Background = Int(*json, "Background");
  }
  return info;
}

std::optional<nlohmann::json> ReadStoredObject(const std::string& key, std::string_view what) {
  engine::Settings& store = engine::Settings::Current();
  if (!store.HasKey(key)) {
    return std::nullopt;
  }
  const std::string text = store.GetString(key);
  std::string error;
  std::optional<nlohmann::json> json = engine::ParseJson(text, &error);
  if (json && json->is_object()) {
    return json;
  }
  // The text is put aside before its key is deleted, so it is not lost in between. With the key
  // gone, the next call ends at the HasKey check and does not report the same text again.
  UnreadableText::Keep(key, text, what, json ? "not a JSON object" : error);
  store.DeleteKey(key);
  return std::nullopt;
}

}  // namespace RecordJson
