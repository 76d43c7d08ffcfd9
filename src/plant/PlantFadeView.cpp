// The panel views' shared show steps.
#include "plant/PlantFadeView.h"

namespace plant {

void PlantFadeView::SetUpFade(CanvasGroupFade& fade, engine::GameObject& content) {
  _canvasGroupFade = &fade;
  content_ = &content;
}

// Hidden from outside, a fade-in still running must not bring the view back when it completes.
void PlantFadeView::SetShown(bool shown) {
  if (!shown && _canvasGroupFade) {
    _canvasGroupFade->Clear();
  }
  if (content_) {
    content_->SetActive(shown);
  }
}

void PlantFadeView::SetVisibility(bool visible) {
  _canvasGroupFade->SetAlpha(visible ? 1.0F : 0.0F);
}

void PlantFadeView::ShowFadeIn(bool active, bool fade) {
  _canvasGroupFade->Clear();
  SetShown(active);
  if (fade) {
    _canvasGroupFade->SetAlpha(active ? 0.0F : 1.0F);
    _canvasGroupFade->Fade(active);
  }
}

void PlantFadeView::ShowFadeFromHidden(bool active, bool fade) {
  _canvasGroupFade->Clear();
  if (!fade) {
    SetShown(active);
    return;
  }
  _canvasGroupFade->SetAlpha(0);
  SetShown(active);
  _canvasGroupFade->Fade(active);
}

}  // namespace plant
