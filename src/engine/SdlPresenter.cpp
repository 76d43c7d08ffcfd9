// The SDL presenter: an offscreen software canvas, optionally shown in a window.
#include "engine/SdlPresenter.h"

#include <utility>

#include <SDL.h>

#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/detail/SoftwareCanvas.h"

namespace engine {

// Puts a software canvas behind the presenter interface, with or without a window. Both factories
// build the canvas first and return nullptr unless it is ready, so the other methods use canvas_
// without a check. Each frame goes to the canvas through Present, and screenshots and captures are
// read back from that canvas.
SdlPresenter::SdlPresenter(std::unique_ptr<detail::SoftwareCanvas> canvas) : canvas_(std::move(canvas)) {}

// Defined here because the header only declares SoftwareCanvas, and unique_ptr needs the complete
// type to delete it.
SdlPresenter::~SdlPresenter() = default;

std::shared_ptr<SdlPresenter> SdlPresenter::OpenWindow(const std::string& title, int width, int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("No window: SDL's video could not start (") + SDL_GetError() +
               "); run with --headless where there is no display");
    return nullptr;
  }
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, SDL_WINDOW_RESIZABLE);
  if (window == nullptr) {
    Log::Error(std::string("No window: ") + SDL_GetError());
    return nullptr;
  }
  auto canvas = std::make_unique<detail::SoftwareCanvas>(window, width, height);
  if (!canvas->IsReady()) {
    return nullptr;
  }
  // The constructor is private, so std::make_shared could not call it.
  return std::shared_ptr<SdlPresenter>(new SdlPresenter(std::move(canvas)));
}

std::shared_ptr<SdlPresenter> SdlPresenter::OpenOffscreen(int width, int height) {
  // No window is passed and SDL's video is not started, which is why this needs no display.
  auto canvas = std::make_unique<detail::SoftwareCanvas>(nullptr, width, height);
  if (!canvas->IsReady()) {
    return nullptr;
  }
  return std::shared_ptr<SdlPresenter>(new SdlPresenter(std::move(canvas)));
}

int SdlPresenter::Width() const {
  return canvas_->Width();
}

int SdlPresenter::Height() const {
  return canvas_->Height();
}

void SdlPresenter::Present(const detail::DrawList& frame) {
  // Read anew for each frame, so a changed area or scale applies from the next one drawn.
  const Rect area = Screen::CanvasArea();
  canvas_->Draw(frame, static_cast<int>(area.width), static_cast<int>(area.height), Screen::ScaleFactor(),
                static_cast<int>(area.x));
}

bool SdlPresenter::SaveScreenshot(const std::filesystem::path& file) {
  return canvas_->SavePng(file);
}

std::optional<Texture2D> SdlPresenter::CaptureLastFrame() const {
  return canvas_->ReadPixels();
}

}  // namespace engine
