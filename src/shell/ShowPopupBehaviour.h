// A scene component that shows popups of the popup database with a title and a message from scene data,
// one after another through a queue, and hides them again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Popup.h"

// One popup the scene can show: the template's name and its two texts.
struct PopupData {
  std::string Name;
  std::string Title;
  std::string Message;
};

class ShowPopupBehaviour : public engine::Component {
 public:
  // The scene's popups; empty at creation.
  std::vector<PopupData> popupsData;

  // Shows entry `index` of popupsData; nothing for an index outside the list or an entry without a name.
  void ShowPopup(int index);
  // A new popup of the template `popupName` whose "Title" and "Message" labels take the texts, queued: it
  // shows once the queued popups before it have hidden. A missing template shows nothing (logged).
  void ShowPopup(std::string_view popupName, std::string_view title, std::string_view message);
  // A new popup of the template `popupName`, queued, with its template's texts.
  void ShowQueuedPopup(std::string_view popupName);
  // Hides the popup of that name shown last, animated; nothing when none is shown.
  void HidePopup(std::string_view popupName);
  // Hides the popup this component showed last (one still waiting in the queue never shows).
  void HidePopup();

  // The popup this component showed last, or nullptr once it is gone.
  engine::Popup* LastPopup() const { return m_popup.Get(); }

 private:
  engine::Handle<engine::Popup> m_popup;
};
