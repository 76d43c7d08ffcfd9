// The plant popups' opening reports.
#include "plant/PlantPopups.h"

#include <utility>

#include "Analytics/FpsAnalytic.h"
#include "core/ScreenshotManager.h"

namespace plant {

// Starts a frame-time measurement and requests a screenshot for an opened popup; each is skipped
// on its own when its instance is missing, without holding back the other.
void ReportPopupOpened(std::string frameTimePlacement, std::string screenshotPlacement, float delay) {
  if (FpsAnalytic* fps = FpsAnalytic::Instance()) {
    fps->StartFrameTimeCoroutine(std::move(frameTimePlacement));
  }
  if (ScreenshotManager* screenshots = ScreenshotManager::Instance()) {
    screenshots->TryCreateScreenshot(6, 8, std::move(screenshotPlacement), true, delay, {});
  }
}

}  // namespace plant
