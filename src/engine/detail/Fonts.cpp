// Internal: fonts opened once per style and size; TrueType needs no display, so measuring works headless.
#include "engine/detail/Fonts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/Log.h"

namespace engine::detail {
namespace {

// Where fonts-dejavu-core installs the family.
constexpr const char* kRegularFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct CloseFont {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

// Owns the opened fonts, keyed by bold and pixel size. Entries are not removed while the program
// runs, so the pointers Get hands out stay valid.
struct FontCache {
  bool initialised = false;
  bool reported = false;
  std::map<std::pair<bool, int>, std::unique_ptr<TTF_Font, CloseFont>> fonts;
};

FontCache& Cache() {
  static FontCache cache;
  return cache;
}

// Rounds to the nearest whole size, 12.4 to 12, and lifts 0.3 to 1, which also keeps the divisions
// in Width and Height away from zero.
int WholeSize(float size) {
  return std::max(1, static_cast<int>(std::lround(size)));
}

}  // namespace

TTF_Font* Fonts::Get(bool bold, int pixelSize) {
  FontCache& cache = Cache();
  // Clamped before the lookup, so sizes 0 and 1 share one entry.
  pixelSize = std::max(pixelSize, 1);
  if (auto it = cache.fonts.find({bold, pixelSize}); it != cache.fonts.end()) {
    return it->second.get();
  }
  // TrueType must be started before a font is opened; the flag is set only on success, so a failed
  // start is tried again.
  if (!cache.initialised) {
    if (TTF_Init() != 0) {
      Log::Error(std::string("TrueType text could not start: ") + TTF_GetError());
      return nullptr;
    }
    cache.initialised = true;
  }
  const char* file = bold ? kBoldFile : kRegularFile;
  TTF_Font* font = TTF_OpenFont(file, pixelSize);
  if (font == nullptr) {
    if (!cache.reported) {
      // One flag serves both faces, and a failed open is not cached: later calls try again without
      // logging.
      cache.reported = true;
      Log::Error(std::string("The font ") + file + " cannot be opened (" + TTF_GetError() +
                 "); install fonts-dejavu-core. Texts are not drawn");
    }
    return nullptr;
  }
  cache.fonts.emplace(std::pair{bold, pixelSize}, font);
  return font;
}

float Fonts::Width(std::string_view text, float size, bool bold) {
  const int whole = WholeSize(size);
  TTF_Font* font = Get(bold, whole);
  if (font == nullptr || text.empty()) {
    return 0;
  }
  int width = 0;
  int height = 0;
  // The copy supplies the terminating zero that a string view need not have.
  if (TTF_SizeUTF8(font, std::string(text).c_str(), &width, &height) != 0) {
    return 0;
  }
  // Scales back to the size asked for: 60 pixels measured at 12 for a size of 12.4 give 62.
  return static_cast<float>(width) * size / static_cast<float>(whole);
}

float Fonts::Height(float size, bool bold) {
  const int whole = WholeSize(size);
  TTF_Font* font = Get(bold, whole);
  return font == nullptr ? 0 : static_cast<float>(TTF_FontHeight(font)) * size / static_cast<float>(whole);
}

const char* Fonts::RegularFile() {
  return kRegularFile;
}

}  // namespace engine::detail
