// Internal: one depth-first walk per layer, with the layers sorted before their graphics are joined.
#include "engine/detail/InterfaceTree.h"

#include <algorithm>
#include <cstddef>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Popup.h"
#include "engine/RectMask2D.h"
#include "engine/RectTransform.h"
#include "engine/detail/InterfaceState.h"
#include "engine/detail/RectMath.h"

namespace engine::detail {
namespace {

// What a subtree inherits from above it.
struct Inherited {
  Affine2D world;   // the parent's map to canvas space
  Rect parentRect;  // the parent's rectangle, empty when it has no RectTransform
  float alpha = 1;
  bool blocksRaycasts = true;
  int clip = -1;
};

// One canvas's share of the drawing order, walked on its own and joined to the others after
// sorting.
struct Layer {
  GameObject* root = nullptr;
  Inherited inherited;
  int sortingOrder = 0;
  std::size_t sequence = 0;  // order of discovery: canvases' order of enabling, nested ones after
  std::vector<VisibleGraphic> graphics;
};

// Maps all four corners, because under a rotation or a negative scale any of them can be the
// outermost. The result is the upright box around the mapped rectangle, so it is larger than the
// rectangle when that is turned.
Rect Bounds(const Affine2D& world, const Rect& rect) {
  const Vector2 corners[4] = {world.Apply(rect.Min()), world.Apply({rect.x, rect.y + rect.height}),
                              world.Apply(rect.Max()), world.Apply({rect.x + rect.width, rect.y})};
  Vector2 min = corners[0];
  Vector2 max = corners[0];
  for (const Vector2& corner : corners) {
    min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
    max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
  }
  return Rect::MinMax(min, max);
}

// Rectangles that do not meet give zero size, not a negative one: spans 0 to 10 and 20 to 30 give
// min 20 and max 10, which is raised to 20.
Rect Intersect(const Rect& a, const Rect& b) {
  const Vector2 min{std::max(a.x, b.x), std::max(a.y, b.y)};
  const Vector2 max{std::min(a.x + a.width, b.x + b.width), std::min(a.y + a.height, b.y + b.height)};
  return Rect::MinMax(min, {std::max(min.x, max.x), std::max(min.y, max.y)});
}

class Walker {
 public:
  Walker(InterfaceSnapshot& snapshot, std::vector<Layer>& layers) : snapshot_(snapshot), layers_(layers) {}

  // The state is passed by value, so what one object changes reaches its own subtree and not its
  // siblings. An inactive object or a covered popup ends the walk for everything below it.
  void Walk(GameObject& object, Inherited state, std::size_t layer) {
    if (!object.ActiveSelf()) {
      return;
    }
    if (const auto* popup = object.GetComponent<Popup>(); popup != nullptr && popup->IsCovered()) {
      return;
    }
    // The layer's own root must be let through here, or a nested sorting canvas would queue itself
    // again each time its layer is walked.
    if (&object != layers_[layer].root) {
      if (const auto* canvas = object.GetComponent<Canvas>();
          canvas != nullptr && canvas->Enabled() && canvas->OverrideSorting()) {
        Layer nested;
        nested.root = &object;
        // This is the state before the canvas's own rectangle and group are applied; both are
        // added when its layer is walked. Masks and groups above it therefore still count.
        nested.inherited = state;
        nested.sortingOrder = canvas->SortingOrder();
        nested.sequence = layers_.size();
        layers_.push_back(std::move(nested));
        return;
      }
    }
    const RectTransform* rect = object.GetComponent<RectTransform>();
    Rect own;
    if (rect != nullptr) {
      own = RectIn(*rect, state.parentRect);
      state.world = state.world * LocalMatrix(*rect, state.parentRect);
    }
    // An object without a RectTransform passes on an empty parent rectangle, but leaves the map to
    // canvas space as it was.
    state.parentRect = own;
    if (const CanvasGroup* group = CanvasGroup::On(object)) {
      // A group at 0.5 under another at 0.5 gives 0.25, or 0.5 when it ignores its parents.
      state.alpha = group->IgnoreParentGroups() ? group->Alpha() : state.alpha * group->Alpha();
      state.blocksRaycasts = group->BlocksRaycasts() && (group->IgnoreParentGroups() || state.blocksRaycasts);
    }
    if (rect != nullptr) {
      if (const auto* mask = object.GetComponent<RectMask2D>(); mask != nullptr && mask->Enabled()) {
        // The map already includes this object's own matrix, and its graphics are gathered further
        // down, so the mask clips them as well as the children.
        Rect clip = Bounds(state.world, own);
        if (state.clip >= 0) {
          clip = Intersect(clip, snapshot_.clips[static_cast<std::size_t>(state.clip)]);
        }
        // Clips are only appended during the walk, so indices stored earlier stay valid.
        state.clip = static_cast<int>(snapshot_.clips.size());
        snapshot_.clips.push_back(clip);
      }
    }
    // The scratch list must be used up before the children are walked, since the recursion reuses
    // it.
    object.GetComponents(graphics_);
    for (Graphic* graphic : graphics_) {
      if (graphic->Enabled()) {
        layers_[layer].graphics.push_back({graphic, state.world, state.alpha, state.blocksRaycasts,
                                           state.clip, layers_[layer].sortingOrder});
      }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
      Walk(*object.Child(i), state, layer);
    }
  }

 private:
  InterfaceSnapshot& snapshot_;
  std::vector<Layer>& layers_;
  std::vector<Graphic*> graphics_;  // scratch of one object's graphics
};

}  // namespace

void TakeSnapshot(InterfaceSnapshot& snapshot) {
  snapshot.graphics.clear();
  snapshot.clips.clear();
  std::vector<Layer> layers;
  for (const Handle<Canvas>& handle : Interface().canvases) {
    Canvas* canvas = handle.Get();
    if (canvas == nullptr || !canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) {
      continue;
    }
    Layer layer;
    layer.root = &canvas->gameObject();
    // The walk applies the canvas's own matrix, so the layer starts from the parent's map. Groups
    // and masks above a root canvas are not read.
    if (const RectTransform* parent = RectTransform::Of(canvas->gameObject()).Parent()) {
      layer.inherited.world = WorldMatrix(*parent);
      layer.inherited.parentRect = parent->GetRect();
    }
    layer.sortingOrder = canvas->SortingOrder();
    layer.sequence = layers.size();
    layers.push_back(std::move(layer));
  }
  Walker walker(snapshot, layers);
  // Walking a layer may add nested layers at the end, so index rather than iterate.
  for (std::size_t i = 0; i < layers.size(); ++i) {
    walker.Walk(*layers[i].root, layers[i].inherited, i);
  }
  // Sorting has to wait until all layers are walked, because the walk finds them by index. The
  // sequence breaks ties: with A and B at 0 and a canvas at 5 nested in A, the order is A, B,
  // nested.
  std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
    return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.sequence < b.sequence;
  });
  for (Layer& layer : layers) {
    snapshot.graphics.insert(snapshot.graphics.end(), layer.graphics.begin(), layer.graphics.end());
  }
}

}  // namespace engine::detail
