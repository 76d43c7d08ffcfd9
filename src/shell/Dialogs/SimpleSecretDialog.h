// A second plain message popup, laid out again a frame after its texts are set so that their sizes apply.
#pragma once

#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "shell/DialogUtil/BasePopup.h"

class SimpleSecretDialog : public DialogUtil::BasePopup {
 public:
  // Registers the popup's template; once per run.
  static void Register();
  static constexpr std::string_view kName = "SimpleSecretPopup";

  // Shows the popup with both texts as given; nullptr when it cannot be made. The pointer is valid until the
  // popup is destroyed after its hide.
  static SimpleSecretDialog* Show(std::string_view title, std::string_view message);
  // The popup shown last, or nullptr once it is gone.
  static SimpleSecretDialog* Instance();

  std::string Name() const override { return std::string(kName); }
  void OnOkClick() { HideInternal(); }

  const engine::Text& Title() const { return *title; }
  const engine::Text& Message() const { return *message; }

 private:
  engine::Routine RebuildLayoutNextFrame();

  engine::Handle<engine::Text> title;
  engine::Handle<engine::Text> message;
};
