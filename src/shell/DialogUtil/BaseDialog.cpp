// Screens as navigation-graph nodes, and their per-frame blocking and back key.
#include "shell/DialogUtil/BaseDialog.h"

#include "core/Console.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/NavigationGraph.h"
#include "engine/PopupManager.h"
#include "shell/TouchBlocker.h"

namespace DialogUtil {

// Shows a screen by sending the scene's navigation graph to its node, but hides it directly
// through the view's category and name, which must match those set in the scene. Awake has to find
// the View first: Update and IsVisible read the handle it fills, and without it the screen counts
// as not visible and ignores the back key.
void BaseDialog::ShowInternal(std::string_view name) {
  engine::NavigationGraph* graph = engine::NavigationGraph::Find(ControllerName);
  if (graph == nullptr) {
    Debugging::Console::LogError("BaseDialog: the scene has no navigation graph named '" +
                                 std::string(ControllerName) + "' to show the screen '" + std::string(name) +
                                 "'");
    return;
  }
  graph->GoToNodeByName(name);
}

void BaseDialog::HideInternal() {
  engine::View::HideView(category_, Name(), false);
}

bool BaseDialog::IsVisible() const {
  const engine::View* view = view_.Get();
  return view != nullptr && view->Visibility() != engine::VisibilityState::NotVisible;
}

void BaseDialog::Awake() {
  engine::View* view = GetComponent<engine::View>();
  view_ = view;
  if (view == nullptr) {
    Debugging::Console::LogError(
        "BaseDialog on '" + gameObject().Name() +
        "' has no View on its object; add one with the screen's category and node name");
    return;
  }
  // As for popups: touches lock when a transition starts, whatever the order of this frame's updates.
  for (engine::Event<>* started : {&view->OnShowStarted(), &view->OnHideStarted()}) {
    started->Subscribe(*this, [] { TouchBlocker::RequestDisable(-1); });
  }
}

void BaseDialog::Update() {
  const engine::View* view = view_.Get();
  // Repeated every frame of a transition; the handlers set in Awake cover only its start.
  if (view != nullptr && view->IsAnimating()) {
    TouchBlocker::RequestDisable(-1);
  }
  // Comes after the blocking request above, so a back key pressed during a transition is dropped.
  // With a popup open, BasePopup::Update handles the key, and the popup test here keeps one press
  // from closing both.
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) &&
      engine::PopupManager::LastShownPopup() == nullptr && !TouchBlocker::IsLocked() && IsVisible()) {
    OnBackPressed();
  }
}

}  // namespace DialogUtil
