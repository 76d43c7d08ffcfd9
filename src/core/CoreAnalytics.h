// What the service core reports to analytics, which lives above it: an interface whose default does
// nothing; the program's wiring installs the analytics sink.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Seam.h"

class CoreAnalytics : public engine::Seam<CoreAnalytics> {
 public:
  static constexpr std::string_view kSeamName = "CoreAnalytics";

  virtual ~CoreAnalytics() = default;

  // The "rate" event with one integer parameter named `location`.
  virtual void RateHit(std::string_view /*location*/) {}
  virtual void LogShare(std::string_view /*contentType*/, std::string_view /*itemId*/) {}
  virtual void LogSharePack(std::string_view /*packId*/) {}
  virtual void LogUserRatedApp(std::string_view /*place*/) {}
  // An event with one integer parameter.
  virtual void SendEvent(std::string_view /*eventName*/, std::string_view /*parameterName*/, int /*value*/) {}
  // The "ping" event: a connectivity check's round trip and, when it failed, its error.
  virtual void LogPing(double /*millis*/, const std::optional<std::string>& /*error*/) {}
  // The "screenshot_pixel_colors" event with one text per grid row.
  virtual void SendScreenshotPixelColorsAnalytics(std::string_view /*placement*/,
                                                  const std::vector<std::string>& /*pixelColors*/) {}
};
