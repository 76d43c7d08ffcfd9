// The locked-mode notice, its template and the levels it names.
#include "shell/Dialogs/LockedPopup.h"

#include <algorithm>

#include "core/RCManager.h"
#include "engine/Localization.h"
#include "engine/PopupDatabase.h"
#include "engine/Process.h"
#include "engine/Widgets.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/PopupLayout.h"

namespace {

// Tells the player that a mode is locked and from which level it opens. The template holds a view
// for each mode, all built together, and Setup activates the one asked for and writes the level
// from StartLevel into the shared message. Views are stored by the numeric value of
// LockedPopupType, so the enum, kModes and the views array have to grow together.
struct LockedPopupStatics {
  engine::Handle<LockedPopup> instance;
};

// How one mode looks in the notice: the name of its view object, the translation term of its title
// and the sprite of its icon.
struct ModeLook {
  LockedPopupType type;
  const char* objectName;
  const char* titleTerm;
  const char* icon;
};

// The order here is free, because each view is stored under its type and not under its position in
// this table.
constexpr std::array<ModeLook, 5> kModes{{
    {LockedPopupType::BeeRace, "BeeRaceView", "locked_popup_bee_race", "mode_bee"},
    {LockedPopupType::Tournament, "TournamentView", "locked_popup_tournament", "mode_trophy"},
    {LockedPopupType::Calendar, "CalendarView", "locked_popup_calendar", "mode_calendar"},
    {LockedPopupType::Plant, "PlantView", "locked_popup_plant", "mode_plant"},
    {LockedPopupType::Profile, "ProfileView", "locked_popup_profile", "mode_profile"},
}};

// The mode's name over its icon, which carries a lock.
engine::GameObject& CreateModeView(engine::GameObject& panel, const ModeLook& mode) {
  engine::RectTransform& view = engine::Widgets::CreateElement(panel, mode.objectName);
  view.Stretch();
  engine::Text& title = engine::Widgets::CreateText(
      view.gameObject(), "Title", engine::Localization::Translate(mode.titleTerm), {.fontSize = 64});
  title.rectTransform().Place({0.5F, 1}, {0, -100}, {700, 120});
  engine::Image& icon = engine::Widgets::CreateImage(view.gameObject(), "Icon", mode.icon);
  icon.rectTransform().Place({0.5F, 1}, {0, -260}, {220, 220});
  engine::Image& lock = engine::Widgets::CreateImage(icon.gameObject(), "Lock", "lock");
  lock.rectTransform().Place({1, 0}, {20, -20}, {110, 110});
  return view.gameObject();
}

// Relies on the enum values running from 0 to 4 without gaps; a larger value would index past the
// end of views.
std::size_t IndexOf(LockedPopupType type) {
  return static_cast<std::size_t>(type);
}

}  // namespace

void LockedPopup::Register() {
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    // The panel's own title stays empty because each mode view brings a title at the same height.
    PopupLayout::Panel panel = PopupLayout::CreatePanel(root, 900, {}, {});
    // Replaces the default message box, which would be 900 - 420 = 480 high, with one of 140 below
    // the centre, leaving the upper part to the icon.
    panel.message.rectTransform().Place({0.5F, 0.5F}, {0, -100}, {780, 140});
    auto& popup = root.AddComponent<LockedPopup>();
    popup._messageText = &panel.message;
    for (const ModeLook& mode : kModes) {
      popup.views[IndexOf(mode.type)] = &CreateModeView(panel.panel, mode);
    }
    PopupLayout::AddButton(panel.panel, "Ok", "OK", 0).OnClick().Subscribe(popup, [&popup] {
      popup.OnCloseClick();
    });
  });
}

void LockedPopup::Show(LockedPopupType popupType) {
  Register();
  LockedPopup* popup = ShowInternal<LockedPopup>(kName);
  if (popup == nullptr) {
    return;
  }
  engine::Process::Current().State<LockedPopupStatics>().instance = popup;
  popup->Setup(popupType);
}

LockedPopup* LockedPopup::Instance() {
  return engine::Process::Current().State<LockedPopupStatics>().instance.Get();
}

// Gives the level shown to the player, so settings that count completed levels get one added: a
// calendar setting of 10 gives 11.
int LockedPopup::StartLevel(LockedPopupType popupType) {
  switch (popupType) {
    case LockedPopupType::BeeRace:
      return DataManager::BeeRaceStartLevel();
    case LockedPopupType::Tournament:
      return DataManager::TournamentStartLevel();
    // Both open once that many levels are done, so at the level after it.
    case LockedPopupType::Calendar:
      return RCManager::GetCachedInt(RCManager::CALENDAR_AVAILABLE_AFTER_LEVEL) + 1;
    case LockedPopupType::Plant:
      return DataManager::PlantsStartLevel() + 1;
    // The profile opens with whichever of the two modes comes first: start levels of 20 and 15
    // give 15.
    case LockedPopupType::Profile:
      return std::min(DataManager::BeeRaceStartLevel(), DataManager::TournamentStartLevel());
  }
  // Reached only by a value outside the enum.
  return 0;
}

const engine::GameObject& LockedPopup::View(LockedPopupType popupType) const {
  return *views[IndexOf(popupType)];
}

// Switches every view on or off, so the result does not depend on which views were active before.
void LockedPopup::Setup(LockedPopupType popupType) {
  for (const ModeLook& mode : kModes) {
    views[IndexOf(mode.type)]->SetActive(mode.type == popupType);
  }
  // The level is worked out on each show, so a changed setting appears without rebuilding the
  // template.
  _messageText->SetText(engine::Localization::Format(kMessageTerm, StartLevel(popupType)));
}
