// Opening a web address in the device's browser. Runs start by recording the requests (tests, headless runs);
// the program switches to the system browser when it has a window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Main thread only. Only https:// addresses and mailto: links of printable ASCII without blanks are opened,
// a mailto: link only to one plain address: an address comes from remote configuration, so anything else is
// refused with an error rather than handed to the system.
class UrlOpener {
 public:
  // Opens (or records) `url`; false, with an error line, for a refused address or an opener that could not
  // start. The browser opens on its own; the call does not wait for it.
  static bool OpenURL(std::string_view url);
  // True for an address OpenURL accepts.
  static bool IsAcceptable(std::string_view url);
  // One "@" in printable ASCII without blanks and without "?", "&", "%" or "#": nothing that could add a
  // recipient or header to a mailto: link.
  static bool IsPlainMailAddress(std::string_view address);

  // From now on in this run, starts the system's opener (xdg-open) with the address as its only argument,
  // through no shell.
  static void UseSystemBrowser(bool use);
  static bool UsesSystemBrowser();
  // The addresses recorded in this run while not using the system browser, in order.
  static const std::vector<std::string>& RecordedUrls();
};

}  // namespace engine
