// The popups a developer can open over the menu at start (--popup NAME), to look at one without the path
// that leads to it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

// The names --popup accepts, sorted.
std::vector<std::string> DeveloperPopupNames();
// Shows the popup of that name; false for a name not in the list.
bool ShowDeveloperPopup(std::string_view name);

}  // namespace app
