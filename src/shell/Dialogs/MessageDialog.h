// A plain message popup: a title, a message and OK.
#pragma once

#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "engine/Text.h"
#include "shell/DialogUtil/BasePopup.h"

class MessageDialog : public DialogUtil::BasePopup {
 public:
  // Registers the popup's template; once per run.
  static void Register();
  static constexpr std::string_view kName = "MessagePopup";

  // Shows the popup with both texts as given (callers pass them translated); nullptr when it cannot be made.
  // The pointer is valid until the popup is destroyed after its hide.
  static MessageDialog* Show(std::string_view title, std::string_view message);
  // The popup shown last, or nullptr once it is gone.
  static MessageDialog* Instance();

  std::string Name() const override { return std::string(kName); }
  void OnOkClick() { HideInternal(); }

  const engine::Text& Title() const { return *title; }
  const engine::Text& Message() const { return *message; }

 private:
  engine::Handle<engine::Text> title;
  engine::Handle<engine::Text> message;
};
