// A typed-word display with an optional submit button and three tips (how to submit, a wrong word, a word
// already submitted).
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"

class ActualWord : public engine::Component {
 public:
  enum class TipType : std::int32_t { None = 0, WrongWord = 1, AlreadySubmittedWord = 2 };

  struct Parts {
    engine::GameObject* submitContainer = nullptr;
    engine::GameObject* tip = nullptr;
    engine::GameObject* wrongWordTip = nullptr;
    engine::GameObject* alreadySubmittedWordTip = nullptr;
    engine::Image* submitButtonImage = nullptr;
    engine::Text* submitText = nullptr;
    engine::Text* aloneText = nullptr;
    bool useSubmitButton = false;
  };
  void Setup(const Parts& parts);

  // The word shown: on the submit button when it is used, else on the plain label.
  std::string text() const;
  // With the button, it is enabled exactly for a word and the tips follow; without, the label shows it.
  void SetText(const std::string& value);
  // Hides every tip, then shows the one of `type` (none for None).
  void ShowTip(TipType type);
  // The submitting tip shows while wanted and the button is enabled; the other two go.
  void CheckTipsVisibility();

  bool NeedShowTip = true;

 private:
  engine::Handle<engine::GameObject> SubmitContainer;
  engine::Handle<engine::GameObject> Tip;
  engine::Handle<engine::GameObject> WrongWordTip;
  engine::Handle<engine::GameObject> AlreadySubmittedWordTip;
  engine::Handle<engine::Image> SubmitButtonImage;
  engine::Handle<engine::Text> SubmitText;
  engine::Handle<engine::Text> AloneText;
  bool UseSubmitButton = false;
};
