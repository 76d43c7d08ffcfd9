// Builders of ready-styled interface pieces (canvas, panel, text, button, badge, slider, input field, scroll
// view), so that screens are put together in a few lines and share one look.
#pragma once

#include <string>
#include <string_view>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Palette.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Slider.h"
#include "engine/Text.h"

namespace engine {

struct TextStyle {
  float fontSize = 46;  // canvas units
  Color color = palette::kWhite;
  bool bold = true;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
};

struct ButtonStyle {
  std::string sprite = "button";  // sliced; "tile" and "pill" suit too
  Color color = palette::kBlue;
  TextStyle label{};  // the label fills the button above its drop
};

// Each builder adds one new object (with its children) under `parent`, sized 100 × 100 at the parent's centre
// unless said otherwise; place it through its rectTransform() (Place, Stretch, SetSize). The returned
// references are valid while the object lives.
class Widgets {
 public:
  // A root object with a Canvas and a CanvasScaler (1080 × 1920, expanding: the whole reference layout is on
  // screen whatever its shape), covering the screen.
  static Canvas& CreateCanvas(std::string name, int sortingOrder = 0);
  // An empty element with a RectTransform.
  static RectTransform& CreateElement(GameObject& parent, std::string name);
  // The backdrop gradient, stretched over the parent.
  static Image& CreateBackground(GameObject& parent, std::string name = "Background");
  // A sprite image, at the sprite's own size.
  static Image& CreateImage(GameObject& parent, std::string name, std::string sprite,
                            Color color = palette::kWhite);
  // A sliced rounded panel ("panel", or another sliced sprite) in `color`.
  static Image& CreatePanel(GameObject& parent, std::string name, Color color, std::string sprite = "panel");
  static Text& CreateText(GameObject& parent, std::string name, std::string text,
                          const TextStyle& style = {});
  // A button: a sliced image tinted by its state, with a text child "Label".
  static Button& CreateButton(GameObject& parent, std::string name, std::string label,
                              const ButtonStyle& style = {});
  // A round count badge with a text child "Label", 84 × 84.
  static Text& CreateBadge(GameObject& parent, std::string name, std::string count);
  // A track with a fill and a round handle ("Track/Fill", "Handle Area/Handle"), 600 × 48.
  static Slider& CreateSlider(GameObject& parent, std::string name, float min = 0, float max = 1,
                              float value = 0.5F);
  // The same slider shown as a bar only: its handle hidden, and no press or drag moves it.
  static Slider& CreateProgressBar(GameObject& parent, std::string name, float min = 0, float max = 1,
                                   float value = 0);
  // A panel with a text, a placeholder and a caret, 600 × 110.
  static InputField& CreateInputField(GameObject& parent, std::string name, std::string placeholder);
  // A clipped viewport with a "Content" child that stacks its children top to bottom and grows to hold them
  // (add rows under Content()).
  static ScrollRect& CreateScrollView(GameObject& parent, std::string name, float spacing = 16);

  // The template by that name under `parent`, or, when there is none (logged by Templates), a magenta box
  // named after it, so that a screen with a missing piece still shows where it is.
  static GameObject& Instantiate(std::string_view templateName, GameObject& parent);
};

}  // namespace engine
