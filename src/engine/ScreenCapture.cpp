// The screen capture reads the run's presenter.
#include "engine/ScreenCapture.h"

#include "engine/Presenter.h"

namespace engine {

std::optional<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
  return Presenter::Current().CaptureLastFrame();
}

}  // namespace engine
