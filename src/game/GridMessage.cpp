// The answer message of a release, shown in its view.
#include "game/GridMessage.h"

#include "engine/GameObject.h"
#include "engine/View.h"
#include "engine/Widgets.h"
#include "game/GameSound.h"

// Finds the message's view by category and name, shows it, and lets the GridMessage component on
// it set text, colour and sound before a timed hide is scheduled. Without that view nothing
// happens, not even the sound. The hide callback holds no pointer and looks the view up again, so
// it copes with a view that has gone by then.
void GridMessage::Show(const std::string& text, State state) {
  engine::View* view = engine::View::FindView(Category, Name);
  if (view == nullptr) {
    return;
  }
  if (view->Visibility() == engine::VisibilityState::Visible) {
    HideInternal(true);
  }
  view->Show();
  if (auto* message = view->GetComponent<GridMessage>()) {
    message->ShowInternal(text, state);
    // HideInternal above cancels the timer only when the view was fully visible; cancelling here
    // too keeps an older timer from cutting the new message short.
    message->CancelInvoke("Hide");
    message->Invoke("Hide", kShowSeconds, [] { HideInternal(false); });
  }
}

void GridMessage::HideInternal(bool instant) {
  engine::View* view = engine::View::FindView(Category, Name);
  if (view == nullptr) {
    return;
  }
  if (auto* message = view->GetComponent<GridMessage>()) {
    message->CancelInvoke("Hide");
  }
  view->Hide(instant);
}

void GridMessage::Setup(engine::Text* message, engine::Image* background) {
  message_ = message;
  background_ = background;
}

// Neutral keeps the colour chosen first and plays no sound.
void GridMessage::ShowInternal(const std::string& text, State state) {
  engine::Color color = neutralColor;
  if (state == State::Negative) {
    color = negativeColor;
    GameSound::Play(gameObject(), negativeSoundData);
  } else if (state == State::Positive) {
    color = positiveColor;
    GameSound::Play(gameObject(), positiveSoundData);
  }
  if (engine::Image* background = background_.Get()) {
    background->SetColor(color);
  }
  if (engine::Text* message = message_.Get()) {
    message->SetText(text);
  }
}

GridMessage& GridMessage::Create(engine::GameObject& parent) {
  engine::Image& pill =
      engine::Widgets::CreatePanel(parent, std::string(Name), engine::palette::kChip, "pill");
  pill.SetRaycastTarget(false);
  // Show and HideInternal find the view by this same pair; under another name both would return
  // without doing anything.
  pill.gameObject().AddComponent<engine::View>(std::string(Category), std::string(Name));
  engine::Text& text = engine::Widgets::CreateText(
      pill.gameObject(), "Message", "", {.fontSize = 40, .color = engine::palette::kWhite, .wrap = false});
  text.rectTransform().Stretch(24, 0, 24, 0);
  auto& message = pill.gameObject().AddComponent<GridMessage>();
  message.Setup(&text, &pill);
  message.positiveColor = engine::palette::kGreen;
  message.negativeColor = engine::palette::kRed;
  message.neutralColor = engine::palette::kChip;
  return message;
}
