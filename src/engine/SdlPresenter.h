// The SDL presenter: the interface drawn by SDL's software renderer into an offscreen surface, shown in a
// resizable window or kept for screenshots.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Presenter.h"

namespace engine {

namespace detail {
class SoftwareCanvas;
}

// Implements: solid, sprite (SVG rasterised at the size it is drawn, slices of a panel at the screen's
// scale; PNG scaled) and text commands, rotated quads and triangles (radial fills) through geometry,
// rectangular clips, window resizing, PNG screenshots, capture of the last frame, smooth edges of untextured
// turned quads and of a fill's cut (drawn larger and scaled down). Missing: colour effects beyond
// multiplication.
class SdlPresenter final : public PresenterBackend {
 public:
  // A resizable window of that size; nullptr, with a log line, when SDL's video cannot start (no display;
  // headless runs use OpenOffscreen, which needs none).
  static std::shared_ptr<SdlPresenter> OpenWindow(const std::string& title, int width, int height);
  // An offscreen surface of that size; works without a display.
  static std::shared_ptr<SdlPresenter> OpenOffscreen(int width, int height);

  ~SdlPresenter() override;
  SdlPresenter(const SdlPresenter&) = delete;
  SdlPresenter& operator=(const SdlPresenter&) = delete;

  int Width() const override;
  int Height() const override;
  void Present(const detail::DrawList& frame) override;
  bool SaveScreenshot(const std::filesystem::path& file) override;
  std::optional<Texture2D> CaptureLastFrame() const override;

 private:
  explicit SdlPresenter(std::unique_ptr<detail::SoftwareCanvas> canvas);
  std::unique_ptr<detail::SoftwareCanvas> canvas_;
};

}  // namespace engine
