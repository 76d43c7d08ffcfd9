// Internal: layout over the registered controllers only, ordered by depth, so that trees without layout
// groups cost nothing.
#include "engine/detail/LayoutPass.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/LayoutGroup.h"
#include "engine/LayoutUtility.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/detail/InterfaceState.h"

namespace engine::detail {
namespace {

// Sizes the root canvases, then lets the active layout controllers arrange their parts, one axis
// after the other. RunLayout turns the controllers into entries sorted by depth, goes through them
// backwards to gather sizes and forwards to apply them. During a pass passNodes points at a map
// local to RunLayout, so LayoutNodeOf builds each object's node once; outside a pass it builds
// into a scratch node.
struct Entry {
  int depth = 0;
  bool group = false;
  Component* component = nullptr;
};

// The nodes of the running pass; null outside one.
std::unordered_map<const GameObject*, LayoutNode>* passNodes = nullptr;

LayoutNode MakeNode(const GameObject& object) {
  LayoutNode node;
  node.rect = object.GetComponent<RectTransform>();
  object.GetComponents(node.elements);
  std::erase_if(node.elements, [](ILayoutElement* element) {
    return !dynamic_cast<const Component*>(element)->IsActiveAndEnabled();
  });
  thread_local std::vector<LayoutElement*> overrides;
  object.GetComponents(overrides);
  for (const LayoutElement* element : overrides) {
    // One active element that asks to be ignored is enough, whatever the others say.
    node.ignoresLayout = node.ignoresLayout || (element->IsActiveAndEnabled() && element->IgnoreLayout());
  }
  return node;
}

int Depth(const GameObject& object) {
  int depth = 0;
  for (const GameObject* parent = object.Parent(); parent != nullptr; parent = parent->Parent()) {
    ++depth;
  }
  return depth;
}

void SizeRootCanvases(InterfaceState& ui) {
  for (const Handle<Canvas>& handle : ui.canvases) {
    Canvas* canvas = handle.Get();
    if (canvas != nullptr && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) {
      SizeRootCanvas(RectTransform::Of(canvas->gameObject()));
    }
  }
}

}  // namespace

void SizeRootCanvas(RectTransform& rect) {
  const Vector2 size = Screen::CanvasSize();
  // Both anchors share one point, so the size delta is the full size and the centred pivot goes at
  // half of it: 540, 960 for a 1080 by 1920 canvas.
  rect.SetAnchors({0, 0});
  rect.SetPivot({0.5F, 0.5F});
  rect.SetAnchoredPosition(size / 2);
  rect.SetSizeDelta(size);
  rect.SetLocalScale(1);
  rect.SetRotation(0);
}

const LayoutNode& LayoutNodeOf(const GameObject& object) {
  if (passNodes != nullptr) {
    // References into an unordered_map survive later insertions, so a caller may hold one node
    // while asking for another.
    auto [it, made] = passNodes->try_emplace(&object);
    if (made) {
      it->second = MakeNode(object);
    }
    return it->second;
  }
  thread_local LayoutNode scratch;
  scratch = MakeNode(object);
  return scratch;
}

void RunLayout() {
  InterfaceState& ui = Interface();
  SizeRootCanvases(ui);
  std::vector<Entry> entries;
  for (const Handle<Component>& handle : ui.layoutControllers) {
    Component* component = handle.Get();
    if (component != nullptr && component->IsActiveAndEnabled()) {
      entries.push_back(
          {Depth(component->gameObject()), dynamic_cast<LayoutGroup*>(component) != nullptr, component});
    }
  }
  // Returning only now means the root canvases are sized even when nothing is registered.
  if (entries.empty()) {
    return;
  }
  std::unordered_map<const GameObject*, LayoutNode> nodes;
  passNodes = &nodes;
  // Declared after the map and so destroyed before it, this clears the pointer on every way out,
  // exceptions included.
  struct EndPass {
    ~EndPass() { passNodes = nullptr; }
  } endPass;
  // Parents first, and on one element its own fitters before the group that arranges its children.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.depth != b.depth ? a.depth < b.depth : !a.group && b.group;
  });
  // The second axis starts after the first has been applied, so its sizes can depend on those
  // already set.
  for (int axis = 0; axis < 2; ++axis) {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
      if (auto* element = dynamic_cast<ILayoutElement*>(it->component)) {
        element->CalculateLayoutInput(axis);
      }
    }
    for (const Entry& entry : entries) {
      dynamic_cast<ILayoutController*>(entry.component)->SetLayout(axis);
    }
  }
}

}  // namespace engine::detail
