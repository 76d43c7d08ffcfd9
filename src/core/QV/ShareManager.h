// The service layer's platform links: the Android share chooser for a plain text.
#pragma once

#include <string>
#include <string_view>

namespace QV {

class ShareManager {
 public:
  // Opens the share chooser titled `title` for the plain text `message`.
  static void Share(std::string_view title, std::string_view message);
  // `text` escaped for a URL (EscapeUrlText).
  static std::string MyEscapeURL(std::string_view text);
};

}  // namespace QV
