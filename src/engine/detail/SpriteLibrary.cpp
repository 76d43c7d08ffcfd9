// Internal: sprite look-up by file name, with sizes read from the files' headers (no decoding), so that
// layout needs no presenter.
#include "engine/detail/SpriteLibrary.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Paths.h"

namespace engine::detail {
namespace {

namespace fs = std::filesystem;

// Finds sprites by name and reads their sizes from the first bytes of the files, without decoding
// a picture. A look-up goes to the cache first, then to the assets folder, and its outcome is kept
// even when it is a failure. The slicing borders come from one JSON file, loaded before the first
// sprite is built because a sprite takes its border at construction. Registering a file under a
// name swaps the cached sprite but keeps the old object alive, so pointers handed out earlier stay
// valid.
constexpr const char* kBordersFile = "sprites/borders.json";

std::optional<Vector2> SvgSize(const std::string& text) {
  const std::size_t start = text.find("<svg");
  if (start == std::string::npos) {
    return std::nullopt;
  }
  // Only the opening tag is searched, so a width on a child element cannot be taken for the
  // picture's.
  const std::string tag = text.substr(start, text.find('>', start) - start);
  // Built once: compiling a pattern costs far more than matching a header with it.
  static const std::regex width(R"(\swidth\s*=\s*["']([0-9.]+))");
  // The leading \s keeps attributes such as line-height from matching. Only the digits are
  // captured, so "24px" gives 24.
  static const std::regex height(R"(\sheight\s*=\s*["']([0-9.]+))");
  std::smatch w;
  std::smatch h;
  if (std::regex_search(tag, w, width) && std::regex_search(tag, h, height)) {
    return Vector2{std::stof(w[1]), std::stof(h[1])};
  }
  // Used when width or height is missing: the last two of the four numbers count, so "0 0 32 16"
  // gives 32 × 16.
  static const std::regex viewBox(
      R"(viewBox\s*=\s*["'][-0-9.]+[\s,]+[-0-9.]+[\s,]+([0-9.]+)[\s,]+([0-9.]+))");
  std::smatch box;
  if (std::regex_search(tag, box, viewBox)) {
    return Vector2{std::stof(box[1]), std::stof(box[2])};
  }
  return std::nullopt;
}

std::optional<Vector2> PngSize(const std::string& bytes) {
  // The signature, then the IHDR chunk whose first fields are the big-endian width and height.
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0 || bytes.compare(12, 4, "IHDR") != 0) {
    return std::nullopt;
  }
  auto word = [&](std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      // The cast stops a byte above 127 from being sign-extended; the bytes 0, 0, 1, 44 give 1 ×
      // 256 + 44 = 300.
      value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return static_cast<float>(value);
  };
  return Vector2{word(16), word(20)};
}

}  // namespace

std::optional<Vector2> SpriteFileSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  // A file shorter than the buffer ends the read early, so the text is cut to the bytes that
  // arrived.
  head.resize(static_cast<std::size_t>(in.gcount()));
  return file.extension() == ".png" ? PngSize(head) : SvgSize(head);
}

const Sprite* SpriteLibrary::Find(std::string_view name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) {
    return it->second.get();
  }
  LoadBorders();
  std::unique_ptr<Sprite> sprite;
  const fs::path folder = Paths::AssetsDir() / "sprites";
  // The order matters: an SVG wins over a PNG of the same name, and one without a readable size
  // ends the search instead of falling back to the PNG.
  for (const char* extension : {".svg", ".png"}) {
    auto file = Paths::Inside(folder, std::string(name) + extension);
    std::error_code error;
    if (!file || !fs::is_regular_file(*file, error)) {
      continue;
    }
    auto size = SpriteFileSize(*file);
    if (!size) {
      Log::Error("The sprite file " + file->string() + " declares no size; give the SVG width and height");
      break;
    }
    auto border = borders_.find(name);
    sprite = std::make_unique<Sprite>(std::string(name), *file, *size,
                                      border != borders_.end() ? border->second : SpriteBorder{});
    break;
  }
  if (!sprite) {
    Log::Error("The sprite \"" + std::string(name) + "\" is missing: add sprites/" + std::string(name) +
               ".svg (or .png) under " + Paths::AssetsDir().string() + "; a magenta box stands in for it");
  }
  // A null sprite is stored too, so a missing name costs one disk search and is logged once.
  return sprites_.emplace(std::string(name), std::move(sprite)).first->second.get();
}

const Sprite* SpriteLibrary::Register(std::string_view name, const fs::path& file) {
  // The size is read before the map is touched, so a failure leaves the current sprite in place.
  auto size = SpriteFileSize(file);
  if (!size) {
    Log::Error("The picture " + file.string() + " declares no size; it cannot be the sprite \"" +
               std::string(name) + "\"");
    return nullptr;
  }
  auto sprite = std::make_unique<Sprite>(std::string(name), file, *size, SpriteBorder{});
  // The entry is null when the name is new or was known missing; only a real sprite has to be
  // retired.
  auto [it, added] = sprites_.try_emplace(std::string(name));
  if (it->second) {
    replaced_.push_back(std::move(it->second));  // images may still point at it: sprites live for the run
  }
  it->second = std::move(sprite);
  return it->second.get();
}

void SpriteLibrary::LoadBorders() {
  if (bordersLoaded_) {
    return;
  }
  // Set before reading, so an absent or malformed file is not tried again.
  bordersLoaded_ = true;
  auto text = Paths::ReadText(Paths::AssetsDir(), kBordersFile);
  if (!text) {
    return;
  }
  // With exceptions off, a syntax error yields a discarded value, which the object check below
  // rejects.
  const nlohmann::json borders = nlohmann::json::parse(*text, nullptr, false);
  if (!borders.is_object()) {
    Log::Error(std::string("The sprite borders in ") + kBordersFile +
               " are not a JSON object; no sprite is sliced");
    return;
  }
  for (const auto& [name, value] : borders.items()) {
    if (!value.is_array() || value.size() != 4 ||
        !std::all_of(value.begin(), value.end(), [](const nlohmann::json& v) { return v.is_number(); })) {
      Log::Error("The border of sprite \"" + name + "\" in " + kBordersFile +
                 " is not [left, bottom, right, top]; it is not sliced");
      continue;
    }
    borders_[name] = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                      value[3].get<float>()};
  }
}

}  // namespace engine::detail
