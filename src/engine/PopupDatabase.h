// The popup database: the templates popups are copied from, registered by popup name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/SourceLocation.h"
#include "engine/Templates.h"

namespace engine {

// Popup templates are object templates (Templates.h) kept under their own names, so that a popup name never
// clashes with another template. The root each builder fills already carries the Popup component and is
// stretched over the popup canvas.
class PopupDatabase {
 public:
  // False, with an error naming both registrations, when the popup name is taken.
  static bool Register(std::string popupName, Templates::Builder builder,
                       SourceLocation where = SourceLocation::Current());
  static bool Contains(std::string_view popupName);
  // Every popup name in order of registration, for a test that builds them all.
  static std::vector<std::string> PopupNames();
  // The name of the object template behind a popup name.
  static std::string TemplateName(std::string_view popupName);
};

}  // namespace engine
