// Builders of the feature events: each gathers what it reports, puts "session_uuid" first and sends it
// through the analytics sink, enabled by default.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class AnalyticsEvents {
 public:
  // "screenshot_pixel_colors": "placement", then "pixel_colors_{i}" = the i-th row text.
  static void SendScreenshotPixelColorsAnalytics(std::string_view placement,
                                                 const std::vector<std::string>& pixelColors);
};
