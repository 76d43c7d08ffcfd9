// A one-time overlay pointing at one control: copies of chosen interface objects over a dimmed background, a
// tap button over the control and a message revealed letter by letter. Shown at most once per installation.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Button.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/RectTransform.h"
#include "engine/Subscription.h"
#include "engine/Text.h"
#include "engine/TextReveal.h"
#include "shell/CanvasGroupFade.h"

namespace UI::Tutorial {

class PlantSingleClickTutorial : public engine::Component {
 public:
  // An object to copy into the overlay, with the builder of its copy (templates are builder functions).
  struct ObjectReference {
    engine::Handle<engine::RectTransform> reference;
    std::function<engine::GameObject&(engine::GameObject& parent)> copy;
  };
  // `overlay`: the dimmed layer with everything shown, a child of this (always active) object.
  struct Parts {
    engine::GameObject* overlay = nullptr;
    engine::Button* clickButton = nullptr;
    std::string settingsKey;
    std::vector<ObjectReference> tutorialObjectReferences;
    engine::RectTransform* tutorialButtonRectReference = nullptr;
    engine::GameObject* referenceContent = nullptr;
    float showDelay = 0.5F;
    CanvasGroupFade* canvasGroupFade = nullptr;
    engine::TextReveal* messageTextReveal = nullptr;
    bool showContinueText = false;
    engine::GameObject* continueText = nullptr;
  };
  void SetUp(const Parts& parts);

  // The look every one-tap tutorial shares: the copies over a dimmed layer, a message bubble whose bottom
  // edge is `messageY` above the parent's and the tap area over `buttonReference`.
  struct Layout {
    std::string name;
    std::string settingsKey;
    std::string_view messageTerm;
    engine::RectTransform* buttonReference = nullptr;
    std::vector<ObjectReference> references;
    float messageY = 0;
  };
  // A tutorial over the whole of `parent`, hidden until shown; its object takes the layout's name.
  static PlantSingleClickTutorial& Create(engine::GameObject& parent, Layout layout);

  engine::Event<>& OnClicked() { return onClicked_; }
  bool WasShown() const;
  void SetWasShown(bool shown);
  float ShowDelay() const { return _showDelay; }
  std::vector<engine::GameObject*> TutorialObjects() const;

  // Schedules the show after the delay when the tutorial was never shown; true then.
  bool ShowIfNeed(std::function<void()> onShowed);
  void OnClick();

 private:
  void Show();
  void OnFadeCompleted(bool fadedIn);

  engine::Event<> onClicked_;
  engine::Handle<engine::GameObject> overlay_;
  engine::Handle<engine::Button> _clickButton;
  std::string _settingsKey;
  std::vector<ObjectReference> _tutorialObjectReferences;
  engine::Handle<engine::RectTransform> _tutorialButtonRectReference;
  engine::Handle<engine::GameObject> _referenceContent;
  float _showDelay = 0.5F;
  engine::Handle<CanvasGroupFade> _canvasGroupFade;
  engine::Handle<engine::TextReveal> _messageTextReveal;
  bool _showContinueText = false;
  engine::Handle<engine::GameObject> _continueText;
  std::vector<engine::Handle<engine::GameObject>> _tutorialObjects;
  std::function<void()> _onShowed;
  engine::Subscription fadeListening_;
};

}  // namespace UI::Tutorial

namespace plant {
using UI::Tutorial::PlantSingleClickTutorial;
}  // namespace plant
