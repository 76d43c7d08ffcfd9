// The preview's pictures go through PNG files in the user folder, since sprites are pictures in files.
#include "core/ScreenshotView.h"

#include <fstream>
#include <string>
#include <system_error>

#include "core/Console.h"
#include "engine/Canvas.h"
#include "engine/Palette.h"
#include "engine/Paths.h"
#include "engine/Process.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"

namespace {

// Shows the latest grid and capture by writing each to a PNG file, registering that file as a
// sprite and giving the sprite's name to the image. Build creates the hidden panel, SetTextures
// replaces the pictures and ShowIfNeed toggles the panel. The pictures can be replaced while the
// panel is hidden, so opening it later shows the last capture.
constexpr const char* kFolder = "screenshot_preview";

struct ScreenshotViewStatics {
  ScreenshotView* instance = nullptr;
};

ScreenshotViewStatics& Statics() {
  return engine::Process::Current().State<ScreenshotViewStatics>();
}

}  // namespace

ScreenshotView* ScreenshotView::Instance() {
  return Statics().instance;
}

void ScreenshotView::Awake() {
  if (Statics().instance == nullptr) {
    Statics().instance = this;
  }
}

void ScreenshotView::OnDestroy() {
  // A later view that is destroyed leaves the first one registered.
  if (Statics().instance == this) {
    Statics().instance = nullptr;
  }
}

ScreenshotView& ScreenshotView::Build() {
  engine::Canvas& canvas = engine::Widgets::CreateCanvas("Screenshot Preview", 50);
  auto& view = canvas.gameObject().AddComponent<ScreenshotView>();
  engine::Image& content =
      engine::Widgets::CreatePanel(canvas.gameObject(), "Content", engine::palette::Rgb(0x000000, 0.85F));
  content.rectTransform().Place({0.5F, 0.5F}, {0, 0}, {1000, 900});
  view._content = &content.gameObject();
  engine::Image& pixel = engine::Widgets::CreateImage(content.gameObject(), "Pixel", "");
  pixel.rectTransform().Place({0.5F, 0.5F}, {-250, 0}, {450, 600});
  view._pixelImage = &pixel;
  engine::Image& original = engine::Widgets::CreateImage(content.gameObject(), "Original", "");
  original.rectTransform().Place({0.5F, 0.5F}, {250, 0}, {450, 800});
  original.SetPreserveAspect(true);
  view._originalImage = &original;
  // Just the content is switched off; the view sits on the canvas object above it and stays
  // active.
  content.gameObject().SetActive(false);
  return view;
}

void ScreenshotView::SetTextures(const engine::Texture2D& pixelTexture,
                                 const engine::Texture2D& originalTexture) {
  // Raised once for both pictures, so they share a number and Show can derive the previous file
  // from it.
  ++shown_;
  Show(_pixelImage.Get(), pixelTexture, "pixel");
  Show(_originalImage.Get(), originalTexture, "original");
}

void ScreenshotView::Show(engine::Image* image, const engine::Texture2D& texture, const char* role) {
  // An image that no longer exists is skipped without an error.
  if (image == nullptr) {
    return;
  }
  const std::filesystem::path folder = engine::Paths::UserDir() / kFolder;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Each capture gets its own file (the presenter keeps drawn pictures by file); the one before goes.
  const std::string stem = std::string(role) + "_";
  // With the third capture pixel_2.png goes and pixel_3.png is written. On the first there is
  // normally nothing to remove, and the error code keeps a failure from throwing.
  std::filesystem::remove(folder / (stem + std::to_string(shown_ - 1) + ".png"), error);
  const std::filesystem::path file = folder / (stem + std::to_string(shown_) + ".png");
  const std::string png = texture.EncodeToPNG();
  std::ofstream out(file, std::ios::binary);
  out << png;
  // Closing before the test flushes the data, so a full disk shows in the stream's state, as does
  // a folder that could not be created.
  out.close();
  if (png.empty() || !out) {
    Debugging::Console::LogError("The screenshot preview could not be written to " + file.string());
    return;
  }
  const std::string name = "screenshot_preview_" + std::string(role);
  // The name stays the same while the file changes; if registering fails, the image is not
  // touched.
  if (engine::Sprite::Register(name, file) != nullptr) {
    image->SetSprite(name);
  }
}

void ScreenshotView::ShowIfNeed() {
  if (engine::GameObject* content = _content.Get()) {
    content->SetActive(!content->ActiveSelf());
  }
}
