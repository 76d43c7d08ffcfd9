// The selection's floating label in its view.
#include "game/CurrentWordGridMessage.h"

#include "engine/GameObject.h"
#include "engine/View.h"
#include "engine/Widgets.h"
#include "game/GridMessage.h"
#include "game/WordColorFactory.h"

// Puts the traced word on a coloured pill, kept as a view that is looked up by category and name.
// Show restarts that view with the current word colour, while UpdateText changes only the words as
// long as the label is up. UpdateText and ShowIfNeed both go through Show to bring it up, so the
// view made by Create has to exist first.
CurrentWordGridMessage* CurrentWordGridMessage::Show(const std::string& text) {
  engine::View* view = engine::View::FindView(Category, Name);
  if (view == nullptr) {
    return nullptr;
  }
  // Only a fully visible view is hidden first; one that is still in Showing is not interrupted
  // here.
  if (view->Visibility() == engine::VisibilityState::Visible) {
    view->Hide(true);
  }
  auto* label = view->GetComponent<CurrentWordGridMessage>();
  if (label != nullptr) {
    label->ShowInternal(text);
  }
  // The traced word takes the line the answer to the previous release may still hold.
  GridMessage::HideInternal(true);
  view->Show();
  return label;
}

void CurrentWordGridMessage::Setup(engine::Text* message, engine::Image* background) {
  message_ = message;
  background_ = background;
}

void CurrentWordGridMessage::ShowInternal(const std::string& text) {
  // Without a colour factory the pill keeps the colour it had, and the text is still set.
  if (engine::Image* background = background_.Get(); background != nullptr && WordColorFactory::Instance()) {
    background->SetColor(WordColorFactory::Instance()->GetColor());
  }
  if (engine::Text* message = message_.Get()) {
    message->SetText(text);
  }
}

bool CurrentWordGridMessage::IsShown() const {
  const auto* view = GetComponent<engine::View>();
  // A view on its way in counts as shown, so a letter added during that time changes the text in
  // place and does not restart the view.
  return view != nullptr && (view->Visibility() == engine::VisibilityState::Visible ||
                             view->Visibility() == engine::VisibilityState::Showing);
}

void CurrentWordGridMessage::UpdateText(const std::string& text) {
  if (!IsShown()) {
    Show(text);
    return;
  }
  if (engine::Text* message = message_.Get()) {
    message->SetText(text);
  }
}

bool CurrentWordGridMessage::ShowIfNeed(const std::string& text) {
  if (IsShown()) {
    return false;
  }
  Show(text);
  return true;
}

void CurrentWordGridMessage::Hide() {
  if (engine::Text* message = message_.Get()) {
    message->SetText("");
  }
  if (auto* view = GetComponent<engine::View>()) {
    view->Hide(true);
  }
}

CurrentWordGridMessage& CurrentWordGridMessage::Create(engine::GameObject& parent) {
  engine::Image& pill =
      engine::Widgets::CreatePanel(parent, std::string(Name), engine::palette::kWhite, "pill");
  // The pill takes no raycasts, so touches reach what lies beneath it.
  pill.SetRaycastTarget(false);
  pill.gameObject().AddComponent<engine::View>(std::string(Category), std::string(Name));
  engine::Text& text =
      engine::Widgets::CreateText(pill.gameObject(), "Word", "",
                                  {.fontSize = 56, .color = engine::palette::kLetterOnColor, .wrap = false});
  text.rectTransform().Stretch(24, 0, 24, 0);
  auto& label = pill.gameObject().AddComponent<CurrentWordGridMessage>();
  label.Setup(&text, &pill);
  return label;
}
