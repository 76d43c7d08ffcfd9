// The tournament on the main menu: its buttons, shown while the tournament runs or a result waits, and the
// level stars banked whenever the menu shows with some.
#pragma once

#include <vector>

#include "TournamentMeta/TournamentButton.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class TournamentMetaMain : public engine::Component {
 public:
  static constexpr std::string_view kBankCall = "BankLevelStars";
  static constexpr double kBankDelay = 1;

  void Setup(std::vector<TournamentButton*> buttons);

  void ActivateMeta();
  void BankStars();

  bool IsFocused() const { return _isFocused; }
  const std::vector<engine::Handle<TournamentButton>>& Buttons() const { return _buttons; }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void OnFocused();
  void OnFocusChanged(bool focus);
  void ShowButtons(bool show);

  std::vector<engine::Handle<TournamentButton>> _buttons;
  bool _isFocused = false;
};
