// An interface text: UTF-8 in DejaVu Sans (Latin and Cyrillic), sized, coloured, aligned, wrapped, with
// inline sprites.
#pragma once

#include <memory>
#include <string>

#include "engine/Graphic.h"
#include "engine/LayoutElement.h"

namespace engine {

namespace detail {
struct TextLayout;
}

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// A tag "<sprite name=coin>" (quotes optional) places the sprite "coin" in the line, as tall as the font's
// line; other text between angle brackets is shown as it is. "\n" breaks the line. Lines that do not fit the
// rectangle's width break between words when Wrap is on; text that overflows the rectangle is still drawn.
class Text final : public Graphic, public ILayoutElement {
 public:
  Text();
  ~Text() override;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  // Canvas units (the height of the font's em square); 36 by default.
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size);
  bool Bold() const { return bold_; }
  void SetBold(bool bold);
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
  // Word wrapping at the rectangle's width; on by default.
  bool Wrap() const { return wrap_; }
  void SetWrap(bool wrap);
  // Multiplies the font's line height; 1 by default.
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);

  // The size the text needs: its widest line unwrapped, and the height of its lines wrapped at the
  // rectangle's current width (unwrapped when Wrap is off).
  float PreferredWidth() const;
  float PreferredHeight() const;

  // Layout: the preferred size above; no minimum, not flexible.
  float MinSize(int axis) const override;
  float PreferredSize(int axis) const override;
  float FlexibleSize(int axis) const override;

 private:
  void Paint(detail::PaintContext& context) const override;
  // The lines at this width (cached until the text, its font or the width changes).
  const detail::TextLayout& LayoutAt(float width) const;
  const detail::TextLayout& Cached(std::unique_ptr<detail::TextLayout>& slot, float wrapWidth) const;

  std::string text_;
  float fontSize_ = 36;
  bool bold_ = false;
  TextAnchor alignment_ = TextAnchor::MiddleCenter;
  bool wrap_ = true;
  float lineSpacing_ = 1;
  mutable std::unique_ptr<detail::TextLayout> layout_;     // wrapped at the last width asked
  mutable std::unique_ptr<detail::TextLayout> unwrapped_;  // for the preferred width
};

}  // namespace engine
