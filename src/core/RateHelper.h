// The rating popups' actions: the store page and a mail to support.
#pragma once

#include <string>
#include <string_view>

class RateHelper {
 public:
  // Opens the store page and reports "user_rated_app" from "rate dialog".
  static void RequestNativeReview();
  // Opens the remote "google_play_url".
  static void OpenGooglePlayPage();
  // The same store page.
  static void OpenStore();
  // Opens the remote "app_store_url".
  static void OpenAppStorePage();
  // Opens a mail to the remote "support_email" with the localised subject; an address that is not one plain
  // address is refused with an error line, so a remote value cannot add recipients or headers.
  static void WriteEmail();
  // `text` escaped for a URL (EscapeUrlText).
  static std::string EscapeURL(std::string_view text);
};
