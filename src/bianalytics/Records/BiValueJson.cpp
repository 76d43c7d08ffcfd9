// BI values and general JSON values.
#include "bianalytics/Records/BiValueJson.h"

#include <cmath>
#include <type_traits>

namespace Orvalle::BiAnalytics {

// Translates between BiValue and nlohmann::json by recursion in both directions. ToJsonValue
// visits the held alternative and rebuilds lists and dictionaries item by item; FromJsonValue
// switches on the JSON type and does the reverse. A round trip can change types: a float comes
// back as a double, and a real that is not finite comes back as null.
nlohmann::json ToJsonValue(const BiValue& value) {
  return std::visit(
      [](const auto& held) -> nlohmann::json {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<T, std::shared_ptr<const BiList>>) {
          nlohmann::json list = nlohmann::json::array();
          for (const BiValue& item : *held) {
            list.push_back(ToJsonValue(item));
          }
          return list;
        } else if constexpr (std::is_same_v<T, std::shared_ptr<const BiDictionary>>) {
          nlohmann::json object = nlohmann::json::object();
          for (const BiDictionary::Entry& entry : *held) {
            // A plain nlohmann::json object keeps its keys sorted, so the dictionary's own order
            // is lost here.
            object[entry.first] = ToJsonValue(entry.second);
          }
          return object;
        } else if constexpr (std::is_floating_point_v<T>) {
          // Without this test the json value would hold NaN or infinity as a number and turn into
          // null only when dumped.
          return std::isfinite(held) ? nlohmann::json(held) : nlohmann::json(nullptr);
        } else {
          return held;
        }
      },
      value.value);
}

BiValue FromJsonValue(const nlohmann::json& json) {
  switch (json.type()) {
    case nlohmann::json::value_t::boolean:
      return json.get<bool>();
    case nlohmann::json::value_t::number_integer:
      return json.get<std::int64_t>();
    // The nlohmann parser stores a non-negative integer as unsigned, so a parsed 5 lands here and
    // a parsed -5 in the case above.
    case nlohmann::json::value_t::number_unsigned:
      return json.get<std::uint64_t>();
    case nlohmann::json::value_t::number_float:
      return json.get<double>();
    case nlohmann::json::value_t::string:
      return json.get<std::string>();
    case nlohmann::json::value_t::array: {
      BiList list;
      for (const nlohmann::json& item : json) {
        list.push_back(FromJsonValue(item));
      }
      return list;
    }
    case nlohmann::json::value_t::object: {
      BiDictionary dictionary;
      for (const auto& [key, item] : json.items()) {
        dictionary.Set(key, FromJsonValue(item));
      }
      return dictionary;
    }
    // Takes null, and also the binary and discarded types.
    default:
      return nullptr;
  }
}

}  // namespace Orvalle::BiAnalytics
