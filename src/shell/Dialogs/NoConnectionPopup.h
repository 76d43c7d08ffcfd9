// The notice that the internet is unreachable, reported to analytics with the caller's context.
#pragma once

#include <string>
#include <string_view>

#include "shell/DialogUtil/BasePopup.h"

class NoConnectionPopup : public DialogUtil::BasePopup {
 public:
  // Registers the popup's template; once per run.
  static void Register();
  static constexpr std::string_view kName = "NoConnectionPopup";

  // Shows the notice (no screen hit) and sends "error_internet_unavailable" with `analyticsMessage`.
  static void Show(std::string_view analyticsMessage);
  // The notice shown last, or nullptr once it is gone.
  static NoConnectionPopup* Instance();

  std::string Name() const override { return std::string(kName); }
  void OnCloseClick() { HideInternal(); }

 private:
};
