// The result popup of a time-challenge pack: won (or a level ended) or lost, leading home, back to the game
// or on to the pack's next level.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "game/WinPopupContainer.h"
#include "shell/DialogUtil/BasePopup.h"

class ResultGameDialog : public DialogUtil::BasePopup {
 public:
  enum class State { Win = 0, Lose = 1, EndLevel = 2 };
  static constexpr std::string_view kName = "WinPopup";

  // Registers the popup's template; once per run.
  static void Register();
  // Shows the face of `state` (the lost one for Lose, the won one otherwise) for `packId`; empty texts keep
  // the template's. nullptr when the popup cannot be made.
  static ResultGameDialog* Show(State state, std::string_view packId, std::string_view title,
                                std::string_view message, std::function<void()> onShowingFinished);
  // The popup shown last, or nullptr.
  static ResultGameDialog* Instance();

  std::string Name() const override { return std::string(kName); }
  void OnBackPressed() override { OnHomeClick(); }
  void OnHomeClick();
  void OnOkClick() { HideInternal(); }
  void OnRestartClick() { PlayPackAgain(); }
  void OnNextClick() { PlayPackAgain(); }

  const std::string& PackId() const { return packId; }
  WinPopupContainer* ActiveContainer() const { return activeContainer.Get(); }
  bool IsLoseShown() const;

 private:
  void PlayPackAgain();

  engine::Handle<engine::GameObject> winContainer;
  engine::Handle<engine::GameObject> loseContainer;
  engine::Handle<WinPopupContainer> activeContainer;
  std::string packId;
};
