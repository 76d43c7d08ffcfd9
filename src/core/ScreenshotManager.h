// Screenshot probes for testers: the game's own screen captured after a delay, reduced to a small grid of
// averaged colours, previewed, reported to analytics and optionally uploaded as a PNG. Off unless the remote
// "screenshot_can_create" is on.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Texture2D.h"

class ScreenshotManager : public engine::Component {
 public:
  // Larger grids are refused like non-positive ones: a grid is a probe, not a copy of the screen.
  static constexpr int kMaxSide = 4096;

  using TextureAction = std::function<void(std::shared_ptr<const engine::Texture2D>)>;
  using UploadAction = std::function<void(bool success, const std::string& text)>;

  // The component of this run: the first one created; nullptr before.
  static ScreenshotManager* Instance();

  // Starts a capture of a width × height grid `delay` seconds from now; false when the feature is off or the
  // size is refused. `onComplete` (optional) receives the grid, or nullptr when nothing could be captured.
  bool TryCreateScreenshot(int width, int height, std::string placement, bool sendAnalytics, float delay,
                           TextureAction onComplete);
  // One text per row from the bottom: "#RRGGBB" (or "#RRGGBBAA") per pixel, separated by one blank.
  static std::vector<std::string> GetPixelColors(const engine::Texture2D& texture, bool includeAlpha);
  // The source averaged in blocks into width × height pixels; each block has at least one pixel, alpha sums
  // from 1 and each channel is rounded to the nearest 8-bit value.
  static engine::Texture2D DownSampleAverage(const engine::Texture2D& source, int width, int height);
  // Posts the texture as PNG in the form field "file" to `url`; `onComplete` gets the answer's body or the
  // error text.
  engine::Routine UploadTextureAsPng(std::shared_ptr<const engine::Texture2D> texture, std::string url,
                                     UploadAction onComplete);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine Capture(int width, int height, std::string placement, bool sendAnalytics, float delay,
                          TextureAction onComplete);
  void UploadIfAllowed(std::shared_ptr<const engine::Texture2D> capture);
};
