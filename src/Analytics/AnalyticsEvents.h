// Builders of the feature events: each gathers what it reports, puts "session_uuid" first and sends it
// through the analytics sink, enabled by default.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class AnalyticsEvents {
 public:
  // "fps": the measuring window's interval, minimum, maximum and average, and the whole run's average.
  static void SendFpsAnalytics(float calculateInterval, float minFps, float maxFps, float averageFps,
                               float averageGameSessionFps);
  // "frame_time": the placement and the caller's measured time (milliseconds).
  static void SendFrameTimeAnalytics(std::string_view placement, double time);
  // "screenshot_pixel_colors": "placement", then "pixel_colors_{i}" = the i-th row text.
  static void SendScreenshotPixelColorsAnalytics(std::string_view placement,
                                                 const std::vector<std::string>& pixelColors);
  // "error_internet_unavailable" with "error_msg".
  static void SendNoInternetConnectionAnalytics(std::string_view message);
};
