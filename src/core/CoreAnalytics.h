// What the service core reports to analytics, which lives above it: an interface whose default does
// nothing, installed by the program's wiring with Use.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CoreAnalytics {
 public:
  virtual ~CoreAnalytics() = default;

  // The "rate" event with one integer parameter named `location`.
  virtual void RateHit(std::string_view /*location*/) {}
  virtual void LogShare(std::string_view /*contentType*/, std::string_view /*itemId*/) {}
  virtual void LogSharePack(std::string_view /*packId*/) {}
  virtual void LogUserRatedApp(std::string_view /*place*/) {}
  // An event with one integer parameter.
  virtual void SendEvent(std::string_view /*eventName*/, std::string_view /*parameterName*/, int /*value*/) {}
  // The "screenshot_pixel_colors" event with one text per grid row.
  virtual void SendScreenshotPixelColorsAnalytics(std::string_view /*placement*/,
                                                  const std::vector<std::string>& /*pixelColors*/) {}

  // The reporter of this run; the inert one until Use installs another. Valid until the next Use.
  static CoreAnalytics& Current();
  // Installs `analytics` for this run (nullptr restores the inert one).
  static void Use(std::shared_ptr<CoreAnalytics> analytics);
};
