// A yes/no question: yes and no each run their action and hide; the cross only hides.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "engine/Text.h"
#include "shell/DialogUtil/BasePopup.h"

class ConfirmDialog : public DialogUtil::BasePopup {
 public:
  // Registers the popup's template; once per run.
  static void Register();
  static constexpr std::string_view kName = "ConfirmDialog";

  // Shows the question with title and message as given; the buttons are labelled with the translations of
  // yesStr and noStr, or of "yes" and "no" when those are empty. Either action may be empty. nullptr when the
  // popup cannot be made; the pointer is valid until the popup is destroyed after its hide.
  static ConfirmDialog* Show(std::string_view title, std::string_view message,
                             std::function<void()> positiveAction, std::function<void()> negativeAction,
                             std::string_view yesStr = {}, std::string_view noStr = {});
  // The popup shown last, or nullptr once it is gone.
  static ConfirmDialog* Instance();

  std::string Name() const override { return std::string(kName); }
  void OnYesClick();
  void OnNoClick();
  void OnCloseClick() { HideInternal(); }

  const engine::Text& Title() const { return *title; }
  const engine::Text& Message() const { return *message; }
  const engine::Text& Yes() const { return *yes; }
  const engine::Text& No() const { return *no; }

 private:
  void Answer(std::function<void()> action);

  engine::Handle<engine::Text> title;
  engine::Handle<engine::Text> message;
  engine::Handle<engine::Text> yes;
  engine::Handle<engine::Text> no;
  std::function<void()> _positiveAction;
  std::function<void()> _negativeAction;
};
