// The run's presenter backend.
#include "engine/Presenter.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/detail/InterfaceState.h"

namespace engine {

// Keeps the run's drawing backend in the shared interface state, beside the flags for redrawing
// and for whether the last frame was drawn. Use installs a backend and requests a redraw. Current
// hands out a shared null backend while none is installed, so callers need no null check.
bool NullPresenter::SaveScreenshot(const std::filesystem::path& file) {
  Log::Error("No screenshot " + file.string() + ": nothing is drawn headless without a presenter");
  return false;
}

void Presenter::Use(std::shared_ptr<PresenterBackend> backend) {
  detail::InterfaceState& ui = detail::Interface();
  ui.presenter = std::move(backend);
  ui.redrawNeeded = true;
  // Without a backend the screen keeps its previous size.
  if (ui.presenter) {
    Screen::SetSize(ui.presenter->Width(), ui.presenter->Height());
  }
}

PresenterBackend& Presenter::Current() {
  static NullPresenter none;
  detail::InterfaceState& ui = detail::Interface();
  return ui.presenter ? *ui.presenter : none;
}

bool Presenter::LastFrameDrawn() {
  return detail::Interface().lastFrameDrawn;
}

void Presenter::Redraw() {
  detail::Interface().redrawNeeded = true;
}

}  // namespace engine
