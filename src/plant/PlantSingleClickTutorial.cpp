// The one-tap tutorial's template, show, tap and fades.
#include "plant/PlantSingleClickTutorial.h"

#include <exception>

#include "Analytics/AnalyticsEvents.h"
#include "core/Crashlytics.h"
#include "engine/CanvasGroup.h"
#include "engine/Localization.h"
#include "engine/Palette.h"
#include "engine/Settings.h"
#include "engine/Widgets.h"

namespace UI::Tutorial {
namespace {

// Shows a one-time overlay that ends with a tap. Create builds the widgets and hands them to
// SetUp, which subscribes to the fade and the button. ShowIfNeed checks the stored setting and
// schedules Show; Show marks the tutorial as shown, starts the fade in and places the copies, and
// the end of that fade reveals the message. OnClick tells listeners and starts the fade out, whose
// end switches the overlay off. The root object is left active, since the delayed call and the
// fade live on it.
constexpr std::string_view kShowCall = "Show";

// The copy takes the reference's place on screen whatever the two parents are. Copies are built rather than
// cloned, so the pivot is taken too: the world position placed is the pivot's.
void PlaceLike(engine::RectTransform& target, const engine::RectTransform& reference) {
  // Anchors and pivot go first, because the anchored position and size are measured against them.
  // The world position goes last and overrides the anchored one when the parents differ.
  target.SetAnchors(reference.AnchorMin(), reference.AnchorMax());
  target.SetPivot(reference.Pivot());
  target.SetAnchoredPosition(reference.AnchoredPosition());
  target.SetSize(reference.Size());
  target.SetPosition(reference.Position());
}

engine::Text& Message(engine::GameObject& parent, const char* name, std::string_view term, float size) {
  return engine::Widgets::CreateText(parent, name, engine::Localization::Translate(term),
                                     {.fontSize = size, .color = engine::palette::kLetter});
}

}  // namespace

// The order of creation sets the layering: the copies come after the dim panel, and the tap area
// comes last, above the copies and the bubble, where it can receive the tap.
PlantSingleClickTutorial& PlantSingleClickTutorial::Create(engine::GameObject& parent, Layout layout) {
  using engine::Widgets;
  engine::RectTransform& object = Widgets::CreateElement(parent, layout.name);
  object.Stretch();
  auto& group = object.gameObject().AddComponent<engine::CanvasGroup>();
  auto& fade = object.gameObject().AddComponent<CanvasGroupFade>();
  fade.SetGroup(&group);
  engine::RectTransform& overlay = Widgets::CreateElement(object.gameObject(), "Overlay");
  overlay.Stretch();
  engine::Image& dim = Widgets::CreatePanel(overlay.gameObject(), "Dim", {0, 0, 0, 0.7F}, "");
  dim.rectTransform().Stretch();
  engine::RectTransform& copies = Widgets::CreateElement(overlay.gameObject(), "References");
  copies.Stretch();
  engine::Image& bubble = Widgets::CreatePanel(overlay.gameObject(), "Message", engine::palette::kTile);
  bubble.SetRaycastTarget(false);
  bubble.rectTransform().Place({0.5F, 0}, {0, layout.messageY}, {900, 240});
  engine::Text& message = Message(bubble.gameObject(), "Text", layout.messageTerm, 46);
  message.rectTransform().Stretch(30, 70, 30, 20);
  auto& reveal = message.gameObject().AddComponent<engine::TextReveal>();
  reveal.SetLabel(&message);
  // Stays off until OnFadeCompleted turns it on, so the message does not show during the fade in.
  message.gameObject().SetActive(false);
  engine::Text& next = Message(bubble.gameObject(), "Continue", "Plants/plant_tutorial_continue", 30);
  next.rectTransform().Place({0.5F, 0}, {0, 20}, {800, 40});
  next.gameObject().SetActive(false);
  // Alpha 0 keeps the tap area invisible while it still serves as the button's surface.
  engine::Image& tap = Widgets::CreatePanel(overlay.gameObject(), "Tap", {1, 1, 1, 0}, "");
  // Covers the whole overlay unless Show moves it onto the button reference.
  tap.rectTransform().Stretch();
  auto& button = tap.gameObject().AddComponent<engine::Button>();
  overlay.gameObject().SetActive(false);
  auto& tutorial = object.gameObject().AddComponent<PlantSingleClickTutorial>();
  tutorial.SetUp({.overlay = &overlay.gameObject(),
                  .clickButton = &button,
                  .settingsKey = layout.settingsKey,
                  .tutorialObjectReferences = std::move(layout.references),
                  .tutorialButtonRectReference = layout.buttonReference,
                  .referenceContent = &copies.gameObject(),
                  .showDelay = 0.5F,
                  .canvasGroupFade = &fade,
                  .messageTextReveal = &reveal,
                  .showContinueText = true,
                  .continueText = &next.gameObject()});
  return tutorial;
}

void PlantSingleClickTutorial::SetUp(const Parts& parts) {
  overlay_ = parts.overlay;
  _clickButton = parts.clickButton;
  _settingsKey = parts.settingsKey;
  _tutorialObjectReferences = parts.tutorialObjectReferences;
  _tutorialButtonRectReference = parts.tutorialButtonRectReference;
  _referenceContent = parts.referenceContent;
  _showDelay = parts.showDelay;
  _canvasGroupFade = parts.canvasGroupFade;
  _messageTextReveal = parts.messageTextReveal;
  _showContinueText = parts.showContinueText;
  _continueText = parts.continueText;
  // The callback captures this object, so the subscription is held in a member and lasts as long
  // as the object does.
  fadeListening_ =
      _canvasGroupFade->OnCompleted().Subscribe([this](bool fadedIn) { OnFadeCompleted(fadedIn); });
  if (_clickButton) {
    _clickButton->OnClick().Subscribe(*this, [this] { OnClick(); });
  }
}

bool PlantSingleClickTutorial::WasShown() const {
  // A key never written reads as 0, which counts as not shown.
  return engine::Settings::Current().GetInt(_settingsKey, 0) == 1;
}

void PlantSingleClickTutorial::SetWasShown(bool shown) {
  engine::Settings::Current().SetInt(_settingsKey, shown ? 1 : 0);
}

std::vector<engine::GameObject*> PlantSingleClickTutorial::TutorialObjects() const {
  std::vector<engine::GameObject*> objects;
  for (const auto& object : _tutorialObjects) {
    // Skips copies whose handle has gone empty, so callers get no null pointers.
    if (object) {
      objects.push_back(object.Get());
    }
  }
  return objects;
}

bool PlantSingleClickTutorial::ShowIfNeed(std::function<void()> onShowed) {
  if (WasShown()) {
    return false;
  }
  _onShowed = std::move(onShowed);
  // True is returned before anything is visible; the setting changes in Show, after the delay.
  Invoke(std::string(kShowCall), _showDelay, [this] { Show(); });
  return true;
}

void PlantSingleClickTutorial::Show() {
  // Marked before anything is built, so a failure further down does not bring the tutorial back at
  // the next start.
  SetWasShown(true);
  overlay_->SetActive(true);
  _canvasGroupFade->Fade(true);
  // A copy builder that throws ends the copying and skips the button placement, but the exception
  // is logged and _onShowed still runs.
  try {
    for (const ObjectReference& object : _tutorialObjectReferences) {
      if (!object.reference || !object.copy) {
        continue;
      }
      engine::GameObject& copy = object.copy(*_referenceContent);
      PlaceLike(engine::RectTransform::Of(copy), *object.reference);
      _tutorialObjects.emplace_back(copy);
    }
    if (_tutorialButtonRectReference) {
      PlaceLike(engine::RectTransform::Of(_clickButton->gameObject()), *_tutorialButtonRectReference);
    }
  } catch (const std::exception& error) {
    Debugging::Crashlytics::LogException(error);
  }
  if (_onShowed) {
    _onShowed();
  }
}

void PlantSingleClickTutorial::OnClick() {
  // Listener errors are logged here rather than thrown, so the fade out still starts.
  onClicked_.InvokeLoggingErrors();
  _canvasGroupFade->Fade(false);
  AnalyticsEvents::SendPlantTutorialAnalytics(*this);
}

void PlantSingleClickTutorial::OnFadeCompleted(bool fadedIn) {
  if (!fadedIn) {
    // Switched off at the end of the fade out and not in OnClick, so the fade can be seen.
    overlay_->SetActive(false);
    return;
  }
  if (_messageTextReveal) {
    _messageTextReveal->gameObject().SetActive(true);
    _messageTextReveal->Reveal();
  }
  if (_continueText) {
    _continueText->SetActive(_showContinueText);
  }
}

}  // namespace UI::Tutorial
