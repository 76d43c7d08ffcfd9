// Lifts an interface element above the rest of the interface (tutorials and hints highlight elements so) and
// puts it back.
#pragma once

#include <vector>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

// The element sorts on its own canvas. Its hit-test switch is a CanvasGroup's BlocksRaycasts: the interface
// hit-tests nested canvases by itself, so a lifted element needs nothing more to stay clickable.
class CanvasPrioritizer : public engine::Component {
 public:
  void SetDisableRaycasts(bool disable) { disableRaycasts_ = disable; }
  // Lifts these objects too, but at sorting order 0, so that they stay at the base order.
  void SetSkipObjects(bool skip) { skipObjects_ = skip; }
  void SetObjectsToSkip(const std::vector<engine::GameObject*>& objects);

  // Gives the element its own sorting canvas at order `layer` (adding a canvas when it has none), disables
  // its button and, when asked, its hit tests; each object to skip gets a prioritizer of its own lifting it
  // to 0.
  void PrioritizeCanvasSorting(int layer);
  // Switches the canvas's sorting override off with order 0 (the canvas stays), enables the button and the
  // hit tests again, and undoes and removes the prioritizers of the objects to skip. Only after a lift.
  void ResetCanvasSortingToDefault();
  // Makes later lifts disable the element's hit tests.
  void DisableRaycasts() { disableRaycasts_ = true; }

 protected:
  // Takes the object's own canvas and hit-test switch, when it has them.
  void Awake() override;

 private:
  void SetButtonEnabled(bool enabled) const;

  bool disableRaycasts_ = false;
  bool skipObjects_ = false;
  std::vector<engine::Handle<engine::GameObject>> objectsToSkip_;
  engine::Handle<engine::Canvas> canvas_;
  engine::Handle<engine::CanvasGroup> raycaster_;
  bool lifted_ = false;
};
