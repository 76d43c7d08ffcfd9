// The one-tap tutorial's show, tap and fades.
#include "plant/PlantSingleClickTutorial.h"

#include <exception>

#include "Analytics/AnalyticsEvents.h"
#include "core/Crashlytics.h"
#include "engine/Settings.h"

namespace UI::Tutorial {
namespace {

constexpr std::string_view kShowCall = "Show";

// The copy takes the reference's place on screen whatever the two parents are.
void PlaceLike(engine::RectTransform& target, const engine::RectTransform& reference) {
  target.SetAnchors(reference.AnchorMin(), reference.AnchorMax());
  target.SetAnchoredPosition(reference.AnchoredPosition());
  target.SetSize(reference.Size());
  target.SetPosition(reference.Position());
}

}  // namespace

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
  fadeListening_ =
      _canvasGroupFade->OnCompleted().Subscribe([this](bool fadedIn) { OnFadeCompleted(fadedIn); });
  if (_clickButton) {
    _clickButton->OnClick().Subscribe(*this, [this] { OnClick(); });
  }
}

bool PlantSingleClickTutorial::WasShown() const {
  return engine::Settings::Current().GetInt(_settingsKey, 0) == 1;
}

void PlantSingleClickTutorial::SetWasShown(bool shown) {
  engine::Settings::Current().SetInt(_settingsKey, shown ? 1 : 0);
}

std::vector<engine::GameObject*> PlantSingleClickTutorial::TutorialObjects() const {
  std::vector<engine::GameObject*> objects;
  for (const auto& object : _tutorialObjects) {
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
  Invoke(std::string(kShowCall), _showDelay, [this] { Show(); });
  return true;
}

void PlantSingleClickTutorial::Show() {
  SetWasShown(true);
  overlay_->SetActive(true);
  _canvasGroupFade->Fade(true);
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
  onClicked_.InvokeLoggingErrors();
  _canvasGroupFade->Fade(false);
  AnalyticsEvents::SendPlantTutorialAnalytics(*this);
}

void PlantSingleClickTutorial::OnFadeCompleted(bool fadedIn) {
  if (!fadedIn) {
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
