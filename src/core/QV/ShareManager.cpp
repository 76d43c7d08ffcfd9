// The share chooser through the Android bridge.
#include "core/QV/ShareManager.h"

#include "core/UrlEscaping.h"
#include "services/AndroidBridge.h"

namespace QV {

void ShareManager::Share(std::string_view title, std::string_view message) {
  services::AndroidBridge::ShareText(title, message);
}

std::string ShareManager::MyEscapeURL(std::string_view text) {
  return EscapeUrlText(text);
}

}  // namespace QV
