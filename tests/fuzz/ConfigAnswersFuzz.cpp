// The remote-config file and the custom settings answer on any text, read as the game reads them: bounded,
// the answer in member order and compacted, every value turned into a default's text.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (std::optional<nlohmann::json> values = engine::ParseJson(text, nullptr, engine::kConfigJsonLimits);
      values && values->is_object()) {
    for (const auto& [key, value] : values->items()) {
      if (value.is_number() || value.is_boolean()) {
        value.dump();
      }
    }
  }
  if (std::optional<nlohmann::ordered_json> answer = engine::ParseOrderedJson(text);
      answer && answer->is_object()) {
    auto config = answer->find("config");
    if (config != answer->end() && config->is_object()) {
      const std::string compact =
          config->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
      engine::ParseJson(compact);
    }
  }
  return 0;
}
