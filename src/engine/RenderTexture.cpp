// Render textures read once per run from their size files and kept by name.
#include "engine/RenderTexture.h"

#include <map>
#include <memory>
#include <utility>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Process.h"

namespace engine {
namespace {

// Looks a name up in the current process's map and reads its size file only on the first request.
// The outcome is stored either way: a failed read leaves a null entry, so later calls return
// nullptr without touching the disk or logging again.
constexpr JsonLimits kSizeFileLimits{.maxBytes = 4096, .maxDepth = 4, .maxValues = 16};

struct RenderTextureLibrary {
  std::map<std::string, std::unique_ptr<RenderTexture>, std::less<>> textures;  // nullptr: known missing
};

std::unique_ptr<RenderTexture> Read(std::string_view name) {
  const std::string file = "rendertextures/" + std::string(name) + ".json";
  const std::optional<std::string> text = Paths::ReadText(Paths::AssetsDir(), file);
  if (!text) {
    return nullptr;  // the read has said why
  }
  std::string error;
  const std::optional<nlohmann::json> json = ParseJson(*text, &error, kSizeFileLimits);
  const float width = json && json->is_object() ? JsonGet<float>(*json, "width", 0) : 0;
  const float height = json && json->is_object() ? JsonGet<float>(*json, "height", 0) : 0;
  // Text that does not parse, or whose top level is not an object, leaves both sides at 0 and ends
  // in this error too; so does {"width": 640, "height": 0}.
  if (width <= 0 || height <= 0) {
    Log::Error("Render texture " + std::string(name) + " declares no size: " + file);
    return nullptr;
  }
  return std::make_unique<RenderTexture>(std::string(name), Vector2{width, height});
}

}  // namespace

RenderTexture::RenderTexture(std::string name, Vector2 size) : name_(std::move(name)), size_(size) {}

const RenderTexture* RenderTexture::Find(std::string_view name) {
  auto& textures = Process::Current().State<RenderTextureLibrary>().textures;
  if (auto it = textures.find(name); it != textures.end()) {
    return it->second.get();
  }
  // The map owns each texture through a pointer, so an address handed out stays the same as more
  // names are added.
  return textures.emplace(std::string(name), Read(name)).first->second.get();
}

}  // namespace engine
