// Hiding the items of other platforms.
#include "shell/WebGLUIElementsSwitcher.h"

void WebGLUIElementsSwitcher::Awake() {
  for (const PlatformItem& item : uiElements_) {
    if (!item.ShowAndroidIos && item.Item) {
      item.Item->SetActive(false);
    }
  }
}
