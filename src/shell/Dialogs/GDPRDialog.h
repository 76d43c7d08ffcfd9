// The consent question asked during loading: agree, disagree, or closed without an answer.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "engine/Text.h"
#include "shell/DialogUtil/BasePopup.h"

class GDPRDialog : public DialogUtil::BasePopup {
 public:
  // Registers the popup's template; once per run.
  static void Register();
  static constexpr std::string_view kName = "GDPRPopup";
  using ConsentAction = std::function<void(std::optional<bool>)>;

  // Shows the question; an empty title or message keeps the template's text. `consentAction` runs exactly
  // once per show: true for agree, false for disagree, none when the popup is closed or goes away
  // unanswered. nullptr when the popup cannot be made; the pointer is valid until the popup is destroyed.
  static GDPRDialog* Show(std::string_view title, std::string_view message, ConsentAction consentAction);
  // The question shown last, or nullptr once it is gone.
  static GDPRDialog* Instance();
  // The last question is NotVisible (or there is none).
  static bool IsNotVisible();

  std::string Name() const override { return std::string(kName); }
  void OnAgreeClick() { Answer(true); }
  void OnDisagreeClick() { Answer(false); }
  void OnOkClick() { HideInternal(); }
  // Hides; a question still unanswered answers none.
  void HideInternal() override;

  const engine::Text& Title() const { return *title; }
  const engine::Text& Message() const { return *message; }

 protected:
  void OnDisable() override;

 private:
  void Answer(std::optional<bool> answer);

  engine::Handle<engine::Text> title;
  engine::Handle<engine::Text> message;
  ConsentAction _consentAction;
};
