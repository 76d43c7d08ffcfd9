// Texts lay themselves out on demand (cached per width) and draw one command per run.
#include "engine/Text.h"

#include <algorithm>
#include <utility>

#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/detail/PaintContext.h"
#include "engine/detail/TextLayout.h"

namespace engine {

Text::Text() {
  // A text starts as no raycast target; code that wants one must switch it on after construction.
  SetRaycastTarget(false);
}

Text::~Text() = default;

void Text::SetText(std::string text) {
  text_ = std::move(text);
}

void Text::SetFontSize(float size) {
  fontSize_ = std::max(size, 1.0F);
}

void Text::SetBold(bool bold) {
  bold_ = bold;
}

void Text::SetWrap(bool wrap) {
  wrap_ = wrap;
}

void Text::SetLineSpacing(float spacing) {
  lineSpacing_ = std::max(spacing, 0.0F);
}

// The slot's layout records the inputs it was made from, and comparing them here is the only
// invalidation, which is why the setters just store their value. A new input to LayOutText must
// join this comparison or stale lines would be drawn. The returned reference lasts until the same
// slot is laid out again.
const detail::TextLayout& Text::Cached(std::unique_ptr<detail::TextLayout>& slot, float wrapWidth) const {
  if (!slot || slot->text != text_ || slot->fontSize != fontSize_ || slot->bold != bold_ ||
      slot->lineSpacing != lineSpacing_ || slot->wrapWidth != wrapWidth) {
    slot = std::make_unique<detail::TextLayout>(
        detail::LayOutText(text_, fontSize_, bold_, lineSpacing_, wrapWidth));
  }
  return *slot;
}

// The two slots keep a query for the preferred width from evicting the wrapped lines. A negative
// width is raised to 0, the value that the unwrapped slot also passes.
const detail::TextLayout& Text::LayoutAt(float width) const {
  return wrap_ ? Cached(layout_, std::max(width, 0.0F)) : Cached(unwrapped_, 0);
}

float Text::PreferredWidth() const {
  return Cached(unwrapped_, 0).width;
}

float Text::PreferredHeight() const {
  // The height depends on the rectangle's present width when Wrap is on, so the width must be
  // settled before this is asked.
  return LayoutAt(rectTransform().Size().x).Height();
}

float Text::MinSize(int /*axis*/) const {
  return 0;
}

float Text::PreferredSize(int axis) const {
  return axis == 0 ? PreferredWidth() : PreferredHeight();
}

float Text::FlexibleSize(int /*axis*/) const {
  return -1;
}

void Text::Paint(detail::PaintContext& context) const {
  const Rect rect = rectTransform().GetRect();
  const detail::TextLayout& layout = LayoutAt(rect.width);
  if (layout.lines.empty()) {
    return;
  }
  // This relies on the order of TextAnchor, three columns per row from the top: LowerCenter is 7,
  // giving column 1 (centre) and row 2 (bottom).
  const int column = static_cast<int>(alignment_) % 3;
  const int row = static_cast<int>(alignment_) / 3;
  const float top = rect.y + rect.height;
  // Here y grows upwards, and lineTop is the upper edge of the first line. With a height of 100
  // and a layout of 40, the middle row starts 30 below the top and the lower row 40 above the
  // bottom.
  float lineTop = row == 0   ? top
                  : row == 1 ? top - (rect.height - layout.Height()) / 2
                             : rect.y + layout.Height();
  const engine::Color color = context.Tinted(Color());
  for (const detail::TextLayoutLine& line : layout.lines) {
    const float left = column == 0   ? rect.x
                       : column == 1 ? rect.x + (rect.width - line.width) / 2
                                     : rect.x + rect.width - line.width;
    for (const detail::TextLayoutRun& run : line.runs) {
      if (run.sprite.empty()) {
        // A run's own colour replaces only red, green and blue; alpha still comes from the text,
        // so fading it fades coloured runs too.
        const engine::Color runColor =
            run.color ? context.Tinted({run.color->r, run.color->g, run.color->b, Color().a}) : color;
        context.AddText(run.text, fontSize_, bold_,
                        {left + run.x, lineTop - layout.fontHeight, run.width, layout.fontHeight}, runColor);
        continue;
      }
      // Centres a box of height fontSize within the font's line: with fontHeight 42 and fontSize
      // 36 it spans from 3 to 39 below lineTop.
      const Rect box{left + run.x, lineTop - (layout.fontHeight + fontSize_) / 2, run.width, fontSize_};
      // Inline sprites keep their own colours; only the alpha of the text and its groups applies.
      const engine::Color spriteColor = context.Tinted({1, 1, 1, Color().a});
      if (const engine::Sprite* sprite = engine::Sprite::Find(run.sprite)) {
        context.AddQuad(detail::DrawSource::Sprite, sprite, box, {0, 0, 1, 1}, spriteColor);
      } else {
        context.AddPlaceholder(box, spriteColor.a);
      }
    }
    lineTop -= layout.lineHeight;
  }
}

}  // namespace engine
