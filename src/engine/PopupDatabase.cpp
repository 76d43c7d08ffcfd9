// Popup templates as object templates under a prefix of their own.
#include "engine/PopupDatabase.h"

#include "engine/GameObject.h"
#include "engine/Popup.h"
#include "engine/RectTransform.h"

namespace engine {

namespace {

// Keeps popups as ordinary object templates whose names start with this prefix, with no table of
// its own. Registering wraps the caller's builder in one that first sets up the root, and every
// lookup goes through TemplateName. The list of popups is recovered by filtering all templates by
// the prefix.
constexpr std::string_view kPrefix = "Popups/";

}  // namespace

bool PopupDatabase::Register(std::string popupName, Templates::Builder builder, SourceLocation where) {
  // Built before the capture below moves popupName away.
  std::string name = TemplateName(popupName);
  return Templates::Register(
      std::move(name),
      [popupName = std::move(popupName), builder = std::move(builder)](GameObject& root) {
        root.SetName(popupName);
        RectTransform::Of(root).Stretch();
        root.AddComponent<Popup>(popupName);
        builder(root);
      },
      where);
}

bool PopupDatabase::Contains(std::string_view popupName) {
  return Templates::Contains(TemplateName(popupName));
}

std::vector<std::string> PopupDatabase::PopupNames() {
  std::vector<std::string> names;
  for (const TemplateInfo& info : Templates::List()) {
    if (info.name.starts_with(kPrefix)) {
      // Cuts the prefix's seven characters, so "Popups/Shop" gives "Shop".
      names.push_back(info.name.substr(kPrefix.size()));
    }
  }
  return names;
}

std::string PopupDatabase::TemplateName(std::string_view popupName) {
  return std::string(kPrefix) + std::string(popupName);
}

}  // namespace engine
