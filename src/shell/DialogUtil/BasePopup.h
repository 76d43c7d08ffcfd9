// The base of the game's popups: made from a named template of the popup database, shown over whatever is on
// screen, hidden by itself, with touch blocking while it animates and the back key while it is on top.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/Console.h"
#include "engine/Handle.h"
#include "engine/Popup.h"
#include "engine/PopupManager.h"
#include "engine/Subscription.h"
#include "shell/DialogUtil/BaseView.h"

namespace DialogUtil {

class BasePopup : public BaseView {
 public:
  using BaseView::ShowInternal;
  // Shows a new popup of the template `name` at once (not queued, with its show transition) and returns its
  // T component, valid until the popup is destroyed; `onShowingFinished` (may be empty) runs once when this
  // show's transition ends. For a name the database lacks: "popup with <name> not found!" in the log, the
  // manager's placeholder on screen, and nullptr. Also nullptr, with an error, when the template has no T.
  template <class T>
  static T* ShowInternal(std::string_view name, std::function<void()> onShowingFinished = {});

  // Hides this popup object, animated; nothing when it has none. (Not the first live popup of the same name:
  // with two of a class open, that would close the wrong one.)
  void HideInternal() override;
  // Hides, through the virtual HideInternal.
  void OnBackPressed() override;
  // The popup object is NotVisible (or gone).
  bool IsNotVisible() const;

  // The popup object this component belongs to; nullptr until a show sets it or once it is destroyed.
  engine::Popup* popup() const { return popup_.Get(); }

 protected:
  // Requests touch blocking while the popup animates, and calls OnBackPressed for a back key that went down
  // this frame when this popup is the last shown one and touches are not locked.
  void Update() override;

 private:
  static engine::Popup* ShowPopup(std::string_view name, std::function<void()> onShowingFinished);

  engine::Handle<engine::Popup> popup_;
};

template <class T>
T* BasePopup::ShowInternal(std::string_view name, std::function<void()> onShowingFinished) {
  static_assert(std::is_base_of_v<BasePopup, T>, "ShowInternal makes popups of BasePopup classes");
  engine::Popup* popup = ShowPopup(name, std::move(onShowingFinished));
  if (popup == nullptr) {
    return nullptr;
  }
  T* view = popup->GetComponent<T>();
  if (view == nullptr) {
    Debugging::Console::LogError("popup " + std::string(name) +
                                 " has no component of the class that shows it");
    return nullptr;
  }
  view->popup_ = popup;
  return view;
}

}  // namespace DialogUtil
