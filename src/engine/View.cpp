// Views by category and name.
#include "engine/View.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

namespace {

// Finds a view by category and name with a linear scan, then shows or hides it. ShowView and
// HideView both go through FindOrWarn, which logs a miss under the calling method's name, while
// FindView itself stays silent. No index is kept, so each call pays for a new scan.
View* FindOrWarn(std::string_view category, std::string_view viewName, const char* call) {
  View* view = View::FindView(category, viewName);
  if (view == nullptr) {
    Log::Warning(std::string(call) + ": no view named '" + std::string(viewName) + "' in category '" +
                 std::string(category) + "'; add a View with that category and name to the scene");
  }
  return view;
}

}  // namespace

View::View(std::string category, std::string viewName, VisibilityState initial)
    : AnimatedView(initial), category_(std::move(category)), viewName_(std::move(viewName)) {}

View* View::FindView(std::string_view category, std::string_view viewName) {
  for (View* view : FindObjectsOfType<View>(true)) {
    // A view already being destroyed is passed over, so a replacement with the same category and
    // name can be found beside it.
    if (!view->IsDestroying() && view->category_ == category && view->viewName_ == viewName) {
      return view;
    }
  }
  return nullptr;
}

bool View::ShowView(std::string_view category, std::string_view viewName, bool instant) {
  View* view = FindOrWarn(category, viewName, "ShowView");
  if (view != nullptr) {
    view->Show(instant);
  }
  return view != nullptr;
}

bool View::HideView(std::string_view category, std::string_view viewName, bool instant) {
  View* view = FindOrWarn(category, viewName, "HideView");
  if (view != nullptr) {
    view->Hide(instant);
  }
  return view != nullptr;
}

}  // namespace engine
