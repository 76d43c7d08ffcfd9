// JSON helpers over nlohmann/json: parsing that never throws and typed member getters that fall back to a
// default.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/detail/JsonValue.h"

namespace engine {

// What a document read from outside or from disk may hold: deeper nesting would overflow the stack of the
// recursive copy and dump, and more bytes or values would stall the main thread.
struct JsonLimits {
  std::size_t maxBytes = 16u << 20;
  int maxDepth = 64;
  std::size_t maxValues = 1'000'000;
};

// Configuration texts (remote values, custom settings) hold a few hundred keys; every one of them may be
// logged and stored, and ordered members are looked up linearly, so they are read only at a size where
// that stays cheap.
inline constexpr JsonLimits kConfigJsonLimits{.maxBytes = 1u << 20, .maxDepth = 64, .maxValues = 10'000};

// The parsed document, or empty when the text is not well-formed JSON or exceeds `limits`; `error` (when
// given) receives the reason.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error = nullptr,
                                        const JsonLimits& limits = {});
// The same, keeping the members in the order of the text.
std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text, std::string* error = nullptr,
                                                       const JsonLimits& limits = kConfigJsonLimits);

// The member of an object read as T (bool, integers, reals, text, enums, records with Fields(), lists of
// those); the fallback when `object` is no object, the member is missing, has another type or is out of
// range.
template <class T, class Json>
T JsonGet(const Json& object, std::string_view member, T fallback) {
  if (!object.is_object()) {
    return fallback;
  }
  auto it = object.find(member);
  if (it == object.end()) {
    return fallback;
  }
  T value = fallback;
  if (!detail::ReadJsonValue(*it, value, nullptr, {})) {
    return fallback;
  }
  return value;
}

// A text member; lets callers pass a literal as the fallback.
template <class Json>
std::string JsonGet(const Json& object, std::string_view member, const char* fallback) {
  return JsonGet<std::string>(object, member, std::string(fallback));
}

}  // namespace engine
