// The store and support links of the rating popups.
#include "core/RateHelper.h"

#include "core/Console.h"
#include "core/CoreAnalytics.h"
#include "core/RCManager.h"
#include "core/UrlEscaping.h"
#include "engine/Localization.h"
#include "engine/UrlOpener.h"

// Sends the player out of the game by handing addresses to the URL opener. The store and support
// addresses are read from the remote configuration on each call, so nothing is cached here. The
// review request is the store page followed by an analytics event, logged without waiting for what
// the player does there.
void RateHelper::RequestNativeReview() {
  OpenGooglePlayPage();
  CoreAnalytics::Current().LogUserRatedApp("rate dialog");
}

void RateHelper::OpenGooglePlayPage() {
  engine::UrlOpener::OpenURL(RCManager::GetString(RCManager::GOOGLE_PLAY_URL));
}

void RateHelper::OpenStore() {
  OpenGooglePlayPage();
}

void RateHelper::OpenAppStorePage() {
  engine::UrlOpener::OpenURL(RCManager::GetString(RCManager::APP_STORE_URL));
}

void RateHelper::WriteEmail() {
  const std::string address = RCManager::GetString(RCManager::SUPPORT_EMAIL);
  if (!engine::UrlOpener::IsPlainMailAddress(address)) {
    Debugging::Console::LogError("The support mail address is not one plain address; no mail is opened");
    return;
  }
  // The subject is escaped because a blank or an '&' in a translation would otherwise break the
  // mailto query.
  engine::UrlOpener::OpenURL("mailto:" + address +
                             "?subject=" + EscapeURL(engine::Localization::Translate("rate email subject")));
}

std::string RateHelper::EscapeURL(std::string_view text) {
  return EscapeUrlText(text);
}
