// Internal: the interface's share of a run: its canvases, controls and layout components, the screen, input,
// pointer routing and presenter, and the frame hooks that drive them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasScaler.h"
#include "engine/Handle.h"
#include "engine/Presenter.h"
#include "engine/Selectable.h"
#include "engine/Subscription.h"
#include "engine/Vector2.h"
#include "engine/detail/DrawList.h"
#include "engine/detail/InputState.h"
#include "engine/detail/InterfaceTree.h"
#include "engine/detail/PointerRouting.h"

namespace engine::detail {

struct ScreenState {
  int width = 540;  // pixels, the default window
  int height = 960;
  Vector2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;
  ScreenMatchMode matchMode = ScreenMatchMode::MatchWidthOrHeight;
};

struct InterfaceState {
  // Adds the interface's frame hooks for the run: input sampling; layout and pointer routing; layout,
  // control looks and presenting.
  InterfaceState();

  std::vector<Handle<Canvas>> canvases;  // enabled canvases in order of enabling
  std::vector<Handle<Selectable>> selectables;
  std::vector<Handle<CanvasGroup>> canvasGroups;     // enabled ones
  std::vector<Handle<Component>> layoutControllers;  // enabled layout groups and fitters
  ScreenState screen;
  InputState input;
  PointerRouting routing;
  std::shared_ptr<PresenterBackend> presenter;
  InterfaceSnapshot snapshot;  // scratch of the present stage
  // The hit tests' snapshot: taken by the first hit test of a frame, shared by the later ones until the
  // object tree changes (the hits' own state and rectangles are read live).
  InterfaceSnapshot hitSnapshot;
  int hitSnapshotFrame = -1;
  std::uint64_t hitSnapshotTree = 0;
  DrawList drawList;
  // What the presenter shows now, at which screen size; a frame that paints the same is not drawn again.
  DrawList presented;
  ScreenState presentedScreen;
  bool redrawNeeded = true;
  bool lastFrameDrawn = true;
  std::vector<Subscription> hooks;
};

// The run's interface state, made (with its frame hooks) on first use.
InterfaceState& Interface();

void ForgetLayoutController(const Component& controller);
// Makes the next hit test take a new snapshot (layer order, groups or popups changed).
void ForgetHitSnapshot();

// The present stage's work short of drawing: layout and the controls' state tints.
void RefreshInterface();

}  // namespace engine::detail
