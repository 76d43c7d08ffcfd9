// The base of the full-screen screens: a node of the navigation graph, reached by going to that node, with
// touch blocking while its view animates and the back key when no popup is shown.
#pragma once

#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "engine/View.h"
#include "shell/DialogUtil/BaseView.h"

namespace DialogUtil {

class BaseDialog : public BaseView {
 public:
  // The navigation graph the screens are nodes of.
  static constexpr std::string_view ControllerName = "TavimereGraphController";

  // The view category used when the screen hides itself; "Popups" unless the scene sets another.
  const std::string& Category() const { return category_; }
  void SetCategory(std::string category) { category_ = std::move(category); }

  using BaseView::ShowInternal;
  // Makes the graph named ControllerName go to the node `name`, which shows that screen's view and hides the
  // previous one. A missing graph or node is logged as a fault of the scene.
  static void ShowInternal(std::string_view name);
  // Hides the view of category Category and name Name, animated.
  void HideInternal() override;
  // The screen's view is Visible, Showing or Hiding.
  bool IsVisible() const;

 protected:
  // Takes the view of the same object, and locks touches whenever one of its transitions starts.
  void Awake() override;
  // Requests touch blocking while the view animates, and calls OnBackPressed for a back key that went down
  // this frame when no popup is shown, touches are not locked and the screen is visible.
  void Update() override;

  engine::View* view() const { return view_.Get(); }

 private:
  std::string category_ = "Popups";
  engine::Handle<engine::View> view_;
};

}  // namespace DialogUtil
