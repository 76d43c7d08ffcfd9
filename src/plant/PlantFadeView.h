// The base of the plant screen's panel views: a content object shown or hidden, and a fade of the whole view
// that keeps running (and completing) while the content is hidden.
#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "shell/CanvasGroupFade.h"

namespace plant {

class PlantFadeView : public engine::Component {
 public:
  // The view's fade (on this object, which stays active) and the content it shows or hides.
  void SetUpFade(CanvasGroupFade& fade, engine::GameObject& content);
  CanvasGroupFade& Fade() const { return *_canvasGroupFade; }
  engine::GameObject& Content() const { return *content_; }
  bool IsShown() const { return content_ && content_->ActiveSelf(); }
  void SetShown(bool shown);
  // Alpha 1 or 0 at once.
  void SetVisibility(bool visible);

 protected:
  // The start view's and the slider's show: shown exactly when `active`; with `fade`, alpha 0 when `active`
  // (1 otherwise) and a fade towards `active`.
  void ShowFadeIn(bool active, bool fade);
  // The waiting and reward views' show: with `fade`, alpha 0 first, then shown when `active` and faded.
  void ShowFadeFromHidden(bool active, bool fade);

  engine::Handle<CanvasGroupFade> _canvasGroupFade;

 private:
  engine::Handle<engine::GameObject> content_;
};

}  // namespace plant
