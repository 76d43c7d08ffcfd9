// Named resources of the read-only data folder (data/resources/): JSON records by name, text and byte files
// by name with extension, each loaded once and cached until the cache is cleared.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Paths.h"

namespace engine {

// Static; thread-safe. Failed loads are not cached, so a later call tries again.
class Resources {
 public:
  // The JSON record "Dir/Name" read from Dir/Name.json; null, with a log line, when missing or malformed.
  // Later calls return the same object until ClearCache.
  static std::shared_ptr<const nlohmann::json> Load(std::string_view name);
  // The file "Dir/name.ext" as text; null, with a log line, when missing.
  static std::shared_ptr<const std::string> LoadText(std::string_view nameWithExtension);
  // The file "Dir/name.ext" as raw bytes; null, with a log line, when missing.
  static std::shared_ptr<const Bytes> LoadBytes(std::string_view nameWithExtension);

  // Forgets every cached resource (tests, a new run); objects already handed out stay valid.
  static void ClearCache();
  // Forgets the cached resources that nobody holds any more, so their memory goes back; the number released.
  static int UnloadUnusedAssets();
};

}  // namespace engine
