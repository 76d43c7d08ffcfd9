// Parsing that turns nlohmann's exceptions and the input bounds into an empty result.
#include "engine/Json.h"

#include <cstddef>
#include <string>

namespace engine {
namespace {

// Raised by the parser callback so that a deep or huge document stops being read at once.
struct OverLimit {
  std::string reason;
};

template <class Json>
std::optional<Json> Parse(std::string_view text, const JsonLimits& limits, std::string* error) {
  auto refuse = [error](std::string reason) -> std::optional<Json> {
    if (error != nullptr) {
      *error = std::move(reason);
    }
    return std::nullopt;
  };
  // Checked before the parser starts, so an oversized text costs no parsing.
  if (text.size() > limits.maxBytes) {
    return refuse("the text has " + std::to_string(text.size()) + " bytes, more than " +
                  std::to_string(limits.maxBytes));
  }
  std::size_t values = 0;
  auto bound = [&limits, &values](int depth, nlohmann::detail::parse_event_t event, Json&) {
    using Event = nlohmann::detail::parse_event_t;
    // The root reports depth 0, so with maxDepth 64 the 65th nested level is refused.
    if ((event == Event::object_start || event == Event::array_start) && depth >= limits.maxDepth) {
      throw OverLimit{"it nests deeper than " + std::to_string(limits.maxDepth) + " levels"};
    }
    // Objects, arrays and plain values count one each, keys and closing brackets nothing: [1,2]
    // counts 3.
    if ((event == Event::object_start || event == Event::array_start || event == Event::value) &&
        ++values > limits.maxValues) {
      throw OverLimit{"it holds more than " + std::to_string(limits.maxValues) + " values"};
    }
    // Keeps the value. Returning false would only drop it and parse on, which is why the limits
    // throw instead.
    return true;
  };
  try {
    // Both catches end in refuse, so a limit and a syntax error look alike to the caller: an empty
    // result and a reason. OverLimit needs its own catch because it is no nlohmann exception.
    return Json::parse(text, bound);
  } catch (const OverLimit& over) {
    return refuse(over.reason);
  } catch (const nlohmann::json::exception& e) {
    return refuse(e.what());
  }
}

}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error, const JsonLimits& limits) {
  return Parse<nlohmann::json>(text, limits, error);
}

std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text, std::string* error,
                                                       const JsonLimits& limits) {
  return Parse<nlohmann::ordered_json>(text, limits, error);
}

}  // namespace engine
