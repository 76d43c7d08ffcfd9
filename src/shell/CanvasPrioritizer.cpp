// Lifting an element's sorting and undoing it.
#include "shell/CanvasPrioritizer.h"

#include "core/Console.h"
#include "engine/Button.h"

// Raises an element by sorting it on its own canvas, and later puts it back.
// PrioritizeCanvasSorting changes the canvas, the button and, if asked, the hit tests, then lifts
// each object to skip through a prioritizer added to it; ResetCanvasSortingToDefault undoes this
// and removes those prioritizers. The lifted_ flag pairs the two calls.
void CanvasPrioritizer::SetObjectsToSkip(const std::vector<engine::GameObject*>& objects) {
  objectsToSkip_.assign(objects.begin(), objects.end());
}

void CanvasPrioritizer::Awake() {
  canvas_ = GetComponent<engine::Canvas>();
  raycaster_ = GetComponent<engine::CanvasGroup>();
}

void CanvasPrioritizer::PrioritizeCanvasSorting(int layer) {
  engine::Canvas* canvas = canvas_.Get();
  if (canvas == nullptr) {
    canvas = &gameObject().AddComponent<engine::Canvas>();
    // Remembered so that the reset finds it and a second lift does not add another.
    canvas_ = canvas;
  }
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(layer);
  SetButtonEnabled(false);
  if (disableRaycasts_) {
    engine::CanvasGroup* group = raycaster_.Get();
    if (group == nullptr) {
      group = &gameObject().AddComponent<engine::CanvasGroup>();
      raycaster_ = group;
    }
    group->SetBlocksRaycasts(false);
  }
  if (skipObjects_) {
    for (const engine::Handle<engine::GameObject>& object : objectsToSkip_) {
      if (object) {
        // The new prioritizer has skipObjects_ off, so the recursion ends one level down.
        object->AddComponent<CanvasPrioritizer>().PrioritizeCanvasSorting(0);
      }
    }
  }
  lifted_ = true;
}

void CanvasPrioritizer::ResetCanvasSortingToDefault() {
  if (!lifted_) {
    Debugging::Console::LogWarning(
        "CanvasPrioritizer on '" + gameObject().Name() +
        "': ResetCanvasSortingToDefault without a lift; call PrioritizeCanvasSorting first");
    return;
  }
  lifted_ = false;
  if (engine::Canvas* canvas = canvas_.Get()) {
    canvas->SetOverrideSorting(false);
    canvas->SetSortingOrder(0);
  }
  SetButtonEnabled(true);
  // Does not depend on disableRaycasts_, which may have changed since the lift.
  if (engine::CanvasGroup* group = raycaster_.Get()) {
    group->SetBlocksRaycasts(true);
  }
  if (skipObjects_) {
    for (const engine::Handle<engine::GameObject>& object : objectsToSkip_) {
      if (!object) {
        continue;
      }
      if (auto* skipped = object->GetComponent<CanvasPrioritizer>()) {
        // Must come before Destroy, since the canvas and button changes would outlive the
        // component.
        skipped->ResetCanvasSortingToDefault();
        engine::Destroy(*skipped);
      }
    }
  }
}

void CanvasPrioritizer::SetButtonEnabled(bool enabled) const {
  if (auto* button = GetComponent<engine::Button>()) {
    button->SetEnabled(enabled);
  }
}
