// Typed reads of stored values with a log line for one that does not read.
#include "shell/StoredValue.h"

#include <cmath>

#include "core/Console.h"
#include "engine/Settings.h"

namespace StoredValue {
namespace {

engine::Settings& Store() {
  return engine::Settings::Current();
}

// A getter answers its fallback for a value of another type, so two different fallbacks both coming back
// mean the key holds something else.
template <class T, class Get>
T Read(std::string_view key, T fallback, T other, std::string_view what, Get get) {
  // The first read is what a good key answers; the checks below only decide whether a result equal
  // to the fallback was really stored.
  const T value = get(key, fallback);
  // An absent key returns here without a warning. With fallback 5 and other 6, a stored 5 answers
  // 5 to both reads and is accepted, while a value of another type answers 5 and then 6 and goes
  // on to the warning. `other` must therefore differ from `fallback`.
  if (!Store().HasKey(key) || value != fallback || get(key, other) != other) {
    return value;
  }
  Debugging::Console::LogWarning("The stored " + std::string(what) + " (\"" + std::string(key) +
                                 "\") does not read; it takes its default");
  return fallback;
}

}  // namespace

int Int(std::string_view key, int fallback, std::string_view what) {
  return Read<int>(key, fallback, fallback + 1, what,
                   [](std::string_view k, int f) { return Store().GetInt(k, f); });
}

float Float(std::string_view key, float fallback, std::string_view what) {
  const float value = Read<float>(key, fallback, fallback + 1, what,
                                  [](std::string_view k, float f) { return Store().GetFloat(k, f); });
  // A stored NaN differs from every fallback, so Read hands it back without a warning; NaN and the
  // infinities are turned away here instead.
  if (std::isfinite(value)) {
    return value;
  }
  Debugging::Console::LogWarning("The stored " + std::string(what) + " (\"" + std::string(key) +
                                 "\") is no finite number; it takes its default");
  return fallback;
}

std::int64_t Long(std::string_view key, std::int64_t fallback, std::string_view what) {
  return Read<std::int64_t>(key, fallback, fallback + 1, what,
                            [](std::string_view k, std::int64_t f) { return Store().GetLong(k, f); });
}

bool Bool(std::string_view key, bool fallback, std::string_view what) {
  // A bool has just one other value, so the negation serves as the second fallback.
  return Read<bool>(key, fallback, !fallback, what,
                    [](std::string_view k, bool f) { return Store().GetBool(k, f); });
}

std::string Text(std::string_view key, std::string_view fallback, std::string_view what) {
  // The appended "?" makes the second fallback differ from the first even when that is empty.
  return Read<std::string>(key, std::string(fallback), std::string(fallback) + "?", what,
                           [](std::string_view k, const std::string& f) { return Store().GetString(k, f); });
}

}  // namespace StoredValue
