// The feature events built so far.
#include "Analytics/AnalyticsEvents.h"

#include "Analytics/AnalyticsSources.h"
#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"

void AnalyticsEvents::SendScreenshotPixelColorsAnalytics(std::string_view placement,
                                                         const std::vector<std::string>& pixelColors) {
  AnalyticParameters parameters{{"session_uuid", AnalyticsSources::Current().GameSessionID()},
                                {"placement", std::string(placement)}};
  for (std::size_t i = 0; i < pixelColors.size(); ++i) {
    parameters.Set("pixel_colors_" + std::to_string(i), pixelColors[i]);
  }
  AndroidIosFirebaseAnalyticsManager::SendEvent("screenshot_pixel_colors", parameters, true);
}
