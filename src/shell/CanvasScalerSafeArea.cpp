// The safe size with the banner's room, and the reference resolution that fits it.
#include "shell/CanvasScalerSafeArea.h"

#include <algorithm>

#include "core/Console.h"
#include "engine/Screen.h"
#include "shell/AdBanner.h"

// Keeps a canvas scaler's reference resolution such that the original layout fits the safe area.
// Awake finds the scaler, Start records its reference resolution, and Update recomputes from that
// recorded value when the measurements change, so corrections do not pile up. SafeSize supplies
// the area, less the banner's room when asked.
engine::Vector2 CanvasScalerSafeArea::ReferenceResolutionFor(engine::Vector2 initialReference,
                                                             engine::Vector2 screen, engine::Vector2 safe) {
  // For a 1000 x 2000 reference on a screen of the same size with a safe size of 1000 x 1600, fit
  // is 1 and grow is max(1, 1.25), giving 1250 x 2500.
  const float fit = std::min(screen.x / initialReference.x, screen.y / initialReference.y);
  const float grow = std::max(initialReference.x * fit / safe.x, initialReference.y * fit / safe.y);
  return initialReference * grow;
}

void CanvasScalerSafeArea::Awake() {
  canvasScaler_ = GetComponent<engine::CanvasScaler>();
  if (!canvasScaler_) {
    Debugging::Console::LogError("CanvasScalerSafeArea on '" + gameObject().Name() +
                                 "' needs a CanvasScaler on the same object");
  }
}

void CanvasScalerSafeArea::Start() {
  if (const engine::CanvasScaler* scaler = canvasScaler_.Get()) {
    initialReferenceResolution_ = scaler->ReferenceResolution();
  }
}

void CanvasScalerSafeArea::Update() {
  engine::CanvasScaler* scaler = canvasScaler_.Get();
  if (scaler == nullptr) {
    return;
  }
  const engine::Vector2 safe = SafeSize();
  const engine::Vector2 moved = safe - lastSafeSize_;
  const int width = engine::Screen::Width();
  const int height = engine::Screen::Height();
  const engine::ScreenOrientation orientation = engine::DeviceScreen::Orientation();
  // The squared distance ignores shifts below 0.00001 pixel. The stored screen size starts at 0,
  // so the first pass on a real screen goes through.
  if (moved.x * moved.x + moved.y * moved.y < 1e-10F && width == lastScreenWidth_ &&
      height == lastScreenHeight_ && orientation == lastOrientation_) {
    return;
  }
  lastSafeSize_ = safe;
  lastScreenWidth_ = width;
  lastScreenHeight_ = height;
  lastOrientation_ = orientation;
  scaler->SetReferenceResolution(ReferenceResolutionFor(
      initialReferenceResolution_, {static_cast<float>(width), static_cast<float>(height)}, safe));
}

engine::Vector2 CanvasScalerSafeArea::SafeSize() const {
  const engine::Rect area = engine::DeviceScreen::SafeArea();
  float banner = 0;
  if (considerAdBannerCalculatingSafeArea_) {
    const AdBanner::BannerState state = AdBanner::Current().State();
    if (state.initialized && (!considerAdBannerOnlyWhenVisible_ || state.shown)) {
      // Converts points to pixels: 50 points at 320 dpi take 100 pixels.
      banner = state.height * engine::DeviceScreen::Dpi() / 160;
    }
  }
  return {area.width, area.height - banner};
}
