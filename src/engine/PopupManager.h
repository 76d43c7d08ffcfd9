// The popup manager: new popup objects from the popup database, the live popups and the last shown one.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Event.h"

namespace engine {

class GameObject;
class Popup;

class PopupManager {
 public:
  // A new popup object copied from the template of that name, placed under the popup canvas and NotVisible
  // until shown; valid until destroyed (keep a Handle). For a name the database lacks: nullptr, an error, and
  // in its place a placeholder popup shown at once that names the missing template and closes on a tap or the
  // back key, so that the fault shows on screen.
  static Popup* GetPopup(std::string_view popupName);

  // Every popup object not yet destroyed (nor being destroyed), in creation order; valid until the end of
  // this frame.
  static std::vector<Popup*> LivePopups();
  // The popup shown most recently among those Showing or Visible; nullptr when none. When it starts hiding,
  // the one shown before it (if still shown) takes its place. Valid until the end of this frame.
  static Popup* LastShownPopup();

  // Popups Showing or Visible.
  static int VisiblePopupsCount();
  // Raised after any popup changes its visibility state (shown, hidden, either transition's start or end).
  static Event<>& OnPopupAction();

  // The root canvas popups are placed under ("PopupCanvas", sorting order 100), made in the active scene when
  // there is none; valid while that scene is loaded.
  static GameObject& PopupCanvas();
  static constexpr int kPopupCanvasSortingOrder = 100;
};

}  // namespace engine
