// Internal: every visible graphic paints into the list with its groups' alpha and its clip.
#include "engine/detail/Painter.h"

#include "engine/detail/PaintContext.h"

namespace engine::detail {

void Painter::Paint(const InterfaceSnapshot& snapshot, DrawList& list) {
  list.Clear();
  list.clips = snapshot.clips;
  for (const VisibleGraphic& visible : snapshot.graphics) {
    if (visible.alpha <= 0) {
      continue;
    }
    const Color tint = visible.graphic->StateTint();
    PaintContext context(list, visible.world, {tint.r, tint.g, tint.b, tint.a * visible.alpha}, visible.clip);
    visible.graphic->Paint(context);
  }
}

}  // namespace engine::detail
