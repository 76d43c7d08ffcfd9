// The widget builders: the look's sprites, colours and sizes in one place.
#include "engine/Widgets.h"

#include <utility>

#include "engine/CanvasScaler.h"
#include "engine/ContentSizeFitter.h"
#include "engine/HorizontalOrVerticalLayoutGroup.h"
#include "engine/RectMask2D.h"
#include "engine/Templates.h"

namespace engine {
namespace {

// Assembles interface pieces from game objects and components, giving them shared sprites, colours
// and sizes. Child makes an object with its RectTransform, and the builders add components to it
// and set them up. Larger pieces reuse smaller ones: a button is a panel with a text, and a
// progress bar is a slider with its handle switched off.
GameObject& Child(GameObject& parent, std::string name) {
  GameObject& object = GameObject::Create(std::move(name), &parent);
  RectTransform::Of(object);
  return object;
}

void Apply(Text& text, const TextStyle& style) {
  text.SetFontSize(style.fontSize);
  text.SetColor(style.color);
  text.SetBold(style.bold);
  text.SetAlignment(style.alignment);
  text.SetWrap(style.wrap);
}

// The height of a sliced sprite's drop shadow: what its bottom border has beyond its top one.
float DropOf(const std::string& sprite) {
  const Sprite* found = Sprite::Find(sprite);
  // Borders of 30 at the bottom and 20 at the top give a drop of 10; a larger top border or an
  // unknown sprite gives 0.
  return found != nullptr ? std::max(0.0F, found->Border().bottom - found->Border().top) : 0;
}

}  // namespace

Canvas& Widgets::CreateCanvas(std::string name, int sortingOrder) {
  GameObject& object = GameObject::Create(std::move(name));
  RectTransform::Of(object);
  object.AddComponent<CanvasScaler>().SetMatchMode(ScreenMatchMode::Expand);
  Canvas& canvas = object.AddComponent<Canvas>();
  canvas.SetSortingOrder(sortingOrder);
  return canvas;
}

RectTransform& Widgets::CreateElement(GameObject& parent, std::string name) {
  return RectTransform::Of(Child(parent, std::move(name)));
}

Image& Widgets::CreateBackground(GameObject& parent, std::string name) {
  Image& image = Child(parent, std::move(name)).AddComponent<Image>();
  image.SetSprite("background");
  image.SetRaycastTarget(false);
  image.rectTransform().Stretch();
  return image;
}

Image& Widgets::CreateImage(GameObject& parent, std::string name, std::string sprite, Color color) {
  Image& image = Child(parent, std::move(name)).AddComponent<Image>();
  image.SetSprite(std::move(sprite));
  image.SetColor(color);
  // Follows SetSprite because the size is taken from the sprite.
  image.SetNativeSize();
  return image;
}

Image& Widgets::CreatePanel(GameObject& parent, std::string name, Color color, std::string sprite) {
  Image& image = Child(parent, std::move(name)).AddComponent<Image>();
  image.SetSprite(std::move(sprite));
  image.SetType(ImageType::Sliced);
  image.SetColor(color);
  return image;
}

Text& Widgets::CreateText(GameObject& parent, std::string name, std::string text, const TextStyle& style) {
  Text& label = Child(parent, std::move(name)).AddComponent<Text>();
  Apply(label, style);
  label.SetText(std::move(text));
  return label;
}

Button& Widgets::CreateButton(GameObject& parent, std::string name, std::string label,
                              const ButtonStyle& style) {
  Image& image = CreatePanel(parent, std::move(name), style.color, style.sprite);
  Button& button = image.gameObject().AddComponent<Button>();
  // The panel's own image is the graphic that the button tints by its state.
  button.SetTargetGraphic(&image);
  Text& text = CreateText(image.gameObject(), "Label", std::move(label), style.label);
  // With a drop of 10, the label's box ends 10 units above the button's bottom edge, so the text
  // centres on the face and not on face plus shadow.
  text.rectTransform().Stretch(0, DropOf(style.sprite), 0, 0);
  return button;
}

Text& Widgets::CreateBadge(GameObject& parent, std::string name, std::string count) {
  Image& badge = CreateImage(parent, std::move(name), "badge");
  badge.SetRaycastTarget(false);
  Text& text = CreateText(badge.gameObject(), "Label", std::move(count), {.fontSize = 40});
  text.rectTransform().Stretch();
  // The label is returned, not the badge image, so its rectTransform() is the child's; to move the
  // whole badge, go to the label's parent.
  return text;
}

Slider& Widgets::CreateSlider(GameObject& parent, std::string name, float min, float max, float value) {
  constexpr float kHandle = 72;
  GameObject& root = Child(parent, std::move(name));
  root.GetComponent<RectTransform>()->SetSizeDelta({600, 48});
  Image& track = CreatePanel(root, "Track", palette::kChip, "pill");
  track.rectTransform().Stretch();
  Image& fill = CreatePanel(track.gameObject(), "Fill", palette::kYellow, "pill");
  // Presses on the filled part pass through to the track beneath it.
  fill.SetRaycastTarget(false);
  fill.rectTransform().Stretch();
  RectTransform& area = CreateElement(root, "Handle Area");
  // Half a handle is cut from each end: of 600 units the area keeps 528, so the handle's centre
  // runs from 36 to 564 and its edges stay within the track.
  area.Stretch(kHandle / 2, 0, kHandle / 2, 0);
  Image& handle = CreateImage(area.gameObject(), "Handle", "circle");
  // The height is an excess over the 48-unit slider: stretched over the area's height, the handle
  // gets 48 + 24 = 72, equal to its width. Changing the root's height alone would make it oval.
  handle.rectTransform().SetSizeDelta({kHandle, kHandle - 48});
  Slider& slider = root.AddComponent<Slider>();
  slider.SetTargetGraphic(&handle);
  slider.SetFillRect(&fill.rectTransform());
  slider.SetHandleRect(&handle.rectTransform());
  slider.SetMinValue(min);
  slider.SetMaxValue(max);
  // The range is set first, so the value is applied against the final limits, and building the
  // slider notifies no listener.
  slider.SetValueWithoutNotify(value);
  return slider;
}

Slider& Widgets::CreateProgressBar(GameObject& parent, std::string name, float min, float max, float value) {
  Slider& slider = CreateSlider(parent, std::move(name), min, max, value);
  slider.SetInteractable(false);
  // The handle's parent is "Handle Area"; switching that off hides the handle, while the fill,
  // which sits under "Track", still shows the value.
  slider.HandleRect()->Parent()->gameObject().SetActive(false);
  return slider;
}

InputField& Widgets::CreateInputField(GameObject& parent, std::string name, std::string placeholder) {
  Image& box = CreatePanel(parent, std::move(name), palette::kWhite);
  box.rectTransform().SetSizeDelta({600, 110});
  const TextStyle style{.fontSize = 44,
                        .color = palette::kLetter,
                        .bold = false,
                        .alignment = TextAnchor::MiddleLeft,
                        .wrap = false};
  Text& text = CreateText(box.gameObject(), "Text", "", style);
  text.rectTransform().Stretch(36, 0, 36, 0);
  // A copy of the text's style, with only the alpha lowered, and the same insets below make the
  // placeholder stand exactly where typed text will appear.
  TextStyle faded = style;
  faded.color.a = 0.45F;
  Text& hint = CreateText(box.gameObject(), "Placeholder", std::move(placeholder), faded);
  hint.rectTransform().Stretch(36, 0, 36, 0);
  Image& caret = Child(box.gameObject(), "Caret").AddComponent<Image>();
  caret.SetColor(palette::kLetter);
  // Keeps the caret from taking presses meant for the box behind it.
  caret.SetRaycastTarget(false);
  caret.rectTransform().SetSizeDelta({5, 56});
  InputField& field = box.gameObject().AddComponent<InputField>();
  field.SetTargetGraphic(&box);
  field.SetTextComponent(&text);
  field.SetPlaceholder(&hint);
  field.SetCaret(&caret);
  return field;
}

ScrollRect& Widgets::CreateScrollView(GameObject& parent, std::string name, float spacing) {
  GameObject& root = Child(parent, std::move(name));
  // An invisible graphic so that drags on the gaps between rows reach the scroll rect.
  root.AddComponent<Image>().SetColor({1, 1, 1, 0});
  root.AddComponent<RectMask2D>();
  RectTransform& content = CreateElement(root, "Content");
  // Anchored across the viewport's top edge with its pivot there too, the content keeps its top in
  // place and grows downwards as rows are added.
  content.SetAnchors({0, 1}, {1, 1});
  content.SetPivot({0.5F, 1});
  // A zero width delta makes the content as wide as the viewport; the height is left to the fitter
  // below.
  content.SetSizeDelta({0, 0});
  auto& column = content.gameObject().AddComponent<VerticalLayoutGroup>();
  column.SetSpacing(spacing);
  column.SetChildForceExpandWidth(true);
  // The height comes from the column: three rows of 100 with a spacing of 16 give 332.
  content.gameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
  ScrollRect& scroll = root.AddComponent<ScrollRect>();
  scroll.SetContent(&content);
  return scroll;
}

GameObject& Widgets::Instantiate(std::string_view templateName, GameObject& parent) {
  if (GameObject* made = Templates::Instantiate(templateName, &parent)) {
    return *made;
  }
  // Callers get a usable object either way and have no null to check, but the placeholder carries
  // only an Image, so a component expected from the template may be absent.
  Image& placeholder = Child(parent, std::string(templateName)).AddComponent<Image>();
  placeholder.SetColor({1, 0, 1, 1});
  placeholder.rectTransform().SetSizeDelta({200, 200});
  return placeholder.gameObject();
}

}  // namespace engine
