// The overlay copies: pictures and texts rebuilt one by one, so the copy never acts.
#include "game/TutorialCopies.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Widgets.h"
#include "shell/PlatformMarkers.h"

namespace TutorialCopies {
namespace {

// Rebuilds the look of a control from new elements, carrying over its image, text and pivot marker
// but no button, so the result has nothing to click. Copy places the root over its source, then
// CopyLook fills it and calls itself for each active child. The result is a snapshot that does not
// follow later changes. FindWithTag finds a live control through its button and tag.
void CopyLook(engine::GameObject& source, engine::GameObject& target) {
  if (const auto* image = source.GetComponent<engine::Image>()) {
    auto& copy = target.AddComponent<engine::Image>();
    copy.SetSprite(image->SpriteName());
    copy.SetType(image->Type());
    copy.SetColor(image->Color());
    copy.SetRaycastTarget(false);
  }
  if (const auto* text = source.GetComponent<engine::Text>()) {
    auto& copy = target.AddComponent<engine::Text>();
    copy.SetText(text->GetText());
    copy.SetFontSize(text->FontSize());
    copy.SetColor(text->Color());
    copy.SetBold(text->Bold());
    copy.SetAlignment(text->Alignment());
  }
  if (source.GetComponent<PivotMarker>() != nullptr) {
    target.AddComponent<PivotMarker>();
  }
  for (engine::GameObject* child : source.Children()) {
    if (!child->ActiveSelf()) {
      continue;
    }
    engine::RectTransform& placed = engine::Widgets::CreateElement(target, child->Name());
    const engine::RectTransform& from = engine::RectTransform::Of(*child);
    // Layout relative to the parent is enough for a child, because the target was given the same
    // size and pivot as the source it stands for.
    placed.SetAnchors(from.AnchorMin(), from.AnchorMax());
    placed.SetPivot(from.Pivot());
    placed.SetAnchoredPosition(from.AnchoredPosition());
    placed.SetSizeDelta(from.SizeDelta());
    CopyLook(*child, placed.gameObject());
  }
}

}  // namespace

engine::GameObject& Copy(engine::GameObject& source, engine::GameObject& parent) {
  engine::RectTransform& copy = engine::Widgets::CreateElement(parent, source.Name() + " (tutorial)");
  const engine::RectTransform& from = engine::RectTransform::Of(source);
  copy.SetAnchors(from.AnchorMin(), from.AnchorMax());
  copy.SetPivot(from.Pivot());
  copy.SetAnchoredPosition(from.AnchoredPosition());
  copy.SetSizeDelta(from.SizeDelta());
  // Set after anchors, pivot and size: under another parent the same anchored position can land
  // elsewhere, and the world position puts the copy back over its source.
  copy.SetPosition(from.Position());
  CopyLook(source, copy.gameObject());
  return copy.gameObject();
}

engine::GameObject* FindWithTag(std::string_view tag) {
  for (engine::Button* button : engine::FindObjectsOfType<engine::Button>()) {
    // An object whose own switch is on but whose parent is off does not count; the first match is
    // returned.
    if (button->gameObject().CompareTag(tag) && button->gameObject().ActiveInHierarchy()) {
      return &button->gameObject();
    }
  }
  return nullptr;
}

}  // namespace TutorialCopies
