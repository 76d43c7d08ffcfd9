// Readable RGBA textures and their PNG form, through SDL's surfaces and SDL_image.
#include "engine/Texture2D.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"

namespace engine {
namespace {

// Lets every early return below free its surface through SurfacePtr.
struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// An SDL stream that appends what is written to a string.
SDL_RWops* StringWriter(std::string* out) {
  SDL_RWops* ops = SDL_AllocRW();
  if (ops == nullptr) {
    return nullptr;
  }
  // SDL takes plain function pointers, so the callbacks capture nothing and find the string
  // through data1. The string must outlive the stream.
  ops->hidden.unknown.data1 = out;
  ops->size = [](SDL_RWops* self) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  ops->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
    // PNG writing only asks where it is; the stream is append-only.
    return whence == RW_SEEK_CUR || whence == RW_SEEK_END
               ? static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size())
               : -1;
  };
  ops->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  ops->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    // SDL counts in items, not bytes: size * count bytes are appended, but count is returned to
    // report a full write.
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  ops->close = [](SDL_RWops* self) -> int {
    // Frees the stream that SDL_AllocRW made; the string belongs to the caller and stays.
    SDL_FreeRW(self);
    return 0;
  };
  return ops;
}

}  // namespace

static_assert(sizeof(Color32) == 4, "a texture row is copied as RGBA bytes");

// The pixel count uses the clamped members, which are declared before pixels_ and so are set
// first; a width of -5 gives 0 pixels.
Texture2D::Texture2D(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32{0, 0, 0, 0}) {}

Color32 Texture2D::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    return {0, 0, 0, 0};
  }
  // In a texture 4 wide, (1, 2) is at index 2 * 4 + 1 = 9. The cast comes before the product, so
  // it is not computed in int.
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
  if (x >= 0 && y >= 0 && x < width_ && y < height_) {
    pixels_[static_cast<std::size_t>(y) * width_ + x] = color;
  }
}

std::string Texture2D::EncodeToPNG() const {
  std::string png;
  if (width_ == 0 || height_ == 0) {
    Log::Error("An empty texture has no PNG form");
    return png;
  }
  // RGBA32 names the byte order in memory on any platform, which lets whole rows be copied without
  // swapping channels.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    Log::Error(std::string("No PNG of the texture: ") + SDL_GetError());
    return png;
  }
  for (int row = 0; row < height_; ++row) {
    // Turns the rows over, since the surface starts at the top: with a height of 3, surface row 0
    // takes texture row 2.
    const Color32* from = &pixels_[static_cast<std::size_t>(height_ - 1 - row) * width_];
    // The surface's rows may be padded, so its offset steps by pitch while only width * 4 bytes
    // are copied.
    std::memcpy(
        static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(row) * surface->pitch, from,
        static_cast<std::size_t>(width_) * 4);
  }
  SDL_RWops* out = StringWriter(&png);
  // The final 1 has SDL_image close the stream, which also frees it, whether or not the save
  // works.
  if (out == nullptr || IMG_SavePNG_RW(surface.get(), out, 1) != 0) {
    Log::Error(std::string("No PNG of the texture: ") + IMG_GetError());
    // A failed save may have written some bytes already; they are dropped so that callers see an
    // empty string.
    png.clear();
  }
  return png;
}

std::optional<Texture2D> Texture2D::LoadImage(const std::string& bytes) {
  // The stream reads straight from `bytes` without copying, so decoding has to finish within this
  // call.
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SurfacePtr loaded(in != nullptr ? IMG_Load_RW(in, 1) : nullptr);
  if (!loaded) {
    Log::Error(std::string("The bytes are no picture: ") + IMG_GetError());
    return std::nullopt;
  }
  // The file may decode to a palette, 24-bit or other format; the row copy below needs exactly
  // four bytes per pixel.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) {
    Log::Error(std::string("The picture could not be read as RGBA: ") + SDL_GetError());
    return std::nullopt;
  }
  Texture2D texture(rgba->w, rgba->h);
  for (int row = 0; row < rgba->h; ++row) {
    // The same turn as in EncodeToPNG, so a texture encoded and loaded again keeps its bottom row
    // first.
    std::memcpy(
        &texture.pixels_[static_cast<std::size_t>(rgba->h - 1 - row) * rgba->w],
        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch,
        static_cast<std::size_t>(rgba->w) * 4);
  }
  return texture;
}

}  // namespace engine
