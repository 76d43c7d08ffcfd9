// Presenting: the interface drawn after LateUpdate each frame by a backend (SDL window or offscreen surface),
// or by none when headless.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/Texture2D.h"

namespace engine {

namespace detail {
struct DrawList;
}

// A drawing backend. Given the frame's draw list it shows it; it changes nothing in the interface tree.
// SdlPresenter implements it; NullPresenter draws nothing.
class PresenterBackend {
 public:
  virtual ~PresenterBackend() = default;
  // The drawing surface in pixels, for Screen when the backend is set.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Draws the frame at Screen's size (resizing the surface first when it changed).
  virtual void Present(const detail::DrawList& frame) = 0;
  // Writes the last presented frame as a PNG; false, with a log line, when it cannot.
  virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
  // The last presented frame's pixels; empty when nothing was presented.
  virtual std::optional<Texture2D> CaptureLastFrame() const { return std::nullopt; }
};

// The headless backend: draws nothing (the frame skips building its draw list) and has no screenshot.
class NullPresenter final : public PresenterBackend {
 public:
  int Width() const override { return 540; }
  int Height() const override { return 960; }
  void Present(const detail::DrawList& /*frame*/) override {}
  bool SaveScreenshot(const std::filesystem::path& file) override;
};

class Presenter {
 public:
  // The backend of the run from the next frame on, also setting the screen size from it; nullptr returns to
  // the null backend.
  static void Use(std::shared_ptr<PresenterBackend> backend);
  // The run's backend (the null one unless set); valid until the next Use or the end of the run.
  static PresenterBackend& Current();
  // False when the last frame painted exactly what the backend already shows, so it was not drawn again.
  static bool LastFrameDrawn();
  // Draws the next frame even when it paints the same (the window's pixels were lost or uncovered).
  static void Redraw();
};

}  // namespace engine
