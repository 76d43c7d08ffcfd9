// Parsing that turns nlohmann's exceptions into an empty result.
#include "engine/Json.h"

namespace engine {
namespace {

template <class Json>
std::optional<Json> Parse(std::string_view text, std::string* error) {
  try {
    return Json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    if (error != nullptr) {
      *error = e.what();
    }
    return std::nullopt;
  }
}

}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error) {
  return Parse<nlohmann::json>(text, error);
}

std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text, std::string* error) {
  return Parse<nlohmann::ordered_json>(text, error);
}

}  // namespace engine
