// Internal: the interface's share of a run: its canvases and controls, the screen, and what the frame
// stages work on.
#pragma once

#include <vector>

#include "engine/Canvas.h"
#include "engine/Handle.h"
#include "engine/Selectable.h"
#include "engine/Subscription.h"
#include "engine/Vector2.h"

namespace engine::detail {

struct ScreenState {
  int width = 540;  // pixels, the default window
  int height = 960;
  Vector2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;
};

struct InterfaceState {
  // Adds the interface's frame hooks for the run.
  InterfaceState();

  std::vector<Handle<Canvas>> canvases;  // enabled canvases in order of enabling
  std::vector<Handle<Selectable>> selectables;
  ScreenState screen;
  std::vector<Subscription> hooks;
};

// The run's interface state, made (with its frame hooks) on first use.
InterfaceState& Interface();

}  // namespace engine::detail
