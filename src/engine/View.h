// A named view of the interface in a category (a screen or a panel), found by category and name.
#pragma once

#include <string>
#include <string_view>

#include "engine/AnimatedView.h"

namespace engine {

// A view starts in the state it is made with (NotVisible unless told otherwise) and is never destroyed by
// showing or hiding: hidden, it stays in the scene and its components keep running.
class View final : public AnimatedView {
 public:
  View(std::string category, std::string viewName, VisibilityState initial = VisibilityState::NotVisible);

  const std::string& Category() const { return category_; }
  const std::string& ViewName() const { return viewName_; }

  // The first view with that category and name, active or not; nullptr when none. Valid until the end of
  // this frame.
  static View* FindView(std::string_view category, std::string_view viewName);
  // Shows or hides that view (AnimatedView::Show, Hide); false, with a warning naming it, when there is none.
  static bool ShowView(std::string_view category, std::string_view viewName, bool instant = false);
  static bool HideView(std::string_view category, std::string_view viewName, bool instant = false);

 private:
  std::string category_;
  std::string viewName_;
};

}  // namespace engine
