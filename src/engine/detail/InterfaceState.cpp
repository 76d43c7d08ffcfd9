// Internal: the run's interface state and the frame hooks it adds.
#include "engine/detail/InterfaceState.h"

#include <algorithm>

#include "engine/FrameHooks.h"
#include "engine/Process.h"
#include "engine/detail/LayoutPass.h"
#include "engine/detail/Painter.h"

namespace engine::detail {

InterfaceState::InterfaceState() {
  hooks.push_back(FrameHooks::Add(FrameStage::SampleInput, [this] { SampleInput(input); }));
  hooks.push_back(FrameHooks::Add(FrameStage::DispatchInput, [this] {
    // Hit tests need this frame's layout (a resize, last frame's changes); without pointer events there are
    // none, and the present stage lays out anyway.
    if (!input.samples.empty() || input.held || input.mousePresent) {
      RunLayout();
    }
    DispatchPointer(routing, input);
  }));
  hooks.push_back(FrameHooks::Add(FrameStage::Present, [this] {
    RefreshInterface();
    lastFrameDrawn = true;
    if (presenter) {
      TakeSnapshot(snapshot);
      Painter::Paint(snapshot, drawList);
      const bool sameScreen =
          presentedScreen.width == screen.width && presentedScreen.height == screen.height;
      if (!redrawNeeded && sameScreen && drawList == presented) {
        lastFrameDrawn = false;
        return;
      }
      presenter->Present(drawList);
      std::swap(drawList, presented);
      presentedScreen = screen;
      redrawNeeded = false;
    }
  }));
}

InterfaceState& Interface() {
  return Process::Current().State<InterfaceState>();
}

void ForgetLayoutController(const Component& controller) {
  std::erase_if(Interface().layoutControllers,
                [&](const Handle<Component>& handle) { return handle.Get() == &controller || !handle; });
}

void ForgetHitSnapshot() {
  Interface().hitSnapshotFrame = -1;
}

void RefreshInterface() {
  RunLayout();
  for (const Handle<Selectable>& selectable : Interface().selectables) {
    if (Selectable* live = selectable.Get()) {
      live->ApplyStateTint();
    }
  }
}

}  // namespace engine::detail
