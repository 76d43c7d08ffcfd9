// The feature events.
#include "Analytics/AnalyticsEvents.h"

#include <utility>

#include "Analytics/AnalyticsSources.h"
#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"

namespace {

// Every feature event opens with the id of this run.
AnalyticParameters Started() {
  return AnalyticParameters{{"session_uuid", AnalyticsSources::Current().GameSessionID()}};
}

void Send(std::string_view eventName, const AnalyticParameters& parameters) {
  AndroidIosFirebaseAnalyticsManager::SendEvent(eventName, parameters, true);
}

}  // namespace

void AnalyticsEvents::SendFpsAnalytics(float calculateInterval, float minFps, float maxFps, float averageFps,
                                       float averageGameSessionFps) {
  AnalyticParameters parameters = Started();
  parameters.Set("calculate_interval", calculateInterval);
  parameters.Set("min_fps", minFps);
  parameters.Set("max_fps", maxFps);
  parameters.Set("average_fps", averageFps);
  parameters.Set("average_game_session_fps", averageGameSessionFps);
  Send("fps", parameters);
}

void AnalyticsEvents::SendFrameTimeAnalytics(std::string_view placement, double time) {
  AnalyticParameters parameters = Started();
  parameters.Set("placement", placement);
  parameters.Set("time", time);
  Send("frame_time", parameters);
}

void AnalyticsEvents::SendScreenshotPixelColorsAnalytics(std::string_view placement,
                                                         const std::vector<std::string>& pixelColors) {
  AnalyticParameters parameters = Started();
  parameters.Set("placement", placement);
  for (std::size_t i = 0; i < pixelColors.size(); ++i) {
    parameters.Set("pixel_colors_" + std::to_string(i), pixelColors[i]);
  }
  Send("screenshot_pixel_colors", parameters);
}

void AnalyticsEvents::SendNoInternetConnectionAnalytics(std::string_view message) {
  AnalyticParameters parameters = Started();
  parameters.Set("error_msg", message);
  Send("error_internet_unavailable", parameters);
}
