// Internal: where a RectTransform sits: its parent's rectangle, its local and its canvas-space maps.
#pragma once

#include "engine/RectTransform.h"
#include "engine/detail/Affine2D.h"

namespace engine::detail {

// The parent's rectangle in the parent's space; empty at the origin when the parent has no RectTransform.
Rect ParentRect(const RectTransform& rect);
// The element's rectangle (as GetRect) inside a parent rectangle already known.
Rect RectIn(const RectTransform& rect, const Rect& parentRect);
// The pivot's position in the parent's space.
Vector2 PivotInParent(const RectTransform& rect, const Rect& parentRect);
// The element's space to its parent's.
Affine2D LocalMatrix(const RectTransform& rect);
Affine2D LocalMatrix(const RectTransform& rect, const Rect& parentRect);
// The element's space to canvas space.
Affine2D WorldMatrix(const RectTransform& rect);

}  // namespace engine::detail
