// Shrinks the whole interface of a canvas so that its reference layout fits inside the device's safe area,
// optionally leaving room for the ad banner.
#pragma once

#include "engine/CanvasScaler.h"
#include "engine/Component.h"
#include "engine/DeviceScreen.h"
#include "engine/Handle.h"
#include "engine/Vector2.h"

class CanvasScalerSafeArea : public engine::Component {
 public:
  // Subtract the banner's height from the safe area; off unless the scene sets it.
  void SetConsiderAdBannerCalculatingSafeArea(bool consider) {
    considerAdBannerCalculatingSafeArea_ = consider;
  }
  // Subtract it only while a banner is shown; off unless the scene sets it.
  void SetConsiderAdBannerOnlyWhenVisible(bool consider) { considerAdBannerOnlyWhenVisible_ = consider; }

  // The reference resolution at which `initialReference` fits `safe` (pixels) on a screen of `screen`
  // pixels: the fitted layout of the reference is enlarged by the factor by which it overflows the safe size.
  static engine::Vector2 ReferenceResolutionFor(engine::Vector2 initialReference, engine::Vector2 screen,
                                                engine::Vector2 safe);

 protected:
  // Takes the canvas scaler of its object.
  void Awake() override;
  // Takes the scaler's reference resolution as the one to fit.
  void Start() override;
  // Recomputes the reference resolution when the safe size, the screen size or the orientation changed.
  void Update() override;

 private:
  engine::Vector2 SafeSize() const;

  bool considerAdBannerCalculatingSafeArea_ = false;
  bool considerAdBannerOnlyWhenVisible_ = false;
  engine::Handle<engine::CanvasScaler> canvasScaler_;
  engine::Vector2 initialReferenceResolution_;
  engine::Vector2 lastSafeSize_;
  int lastScreenWidth_ = 0;
  int lastScreenHeight_ = 0;
  engine::ScreenOrientation lastOrientation_ = engine::ScreenOrientation::AutoRotation;
};
