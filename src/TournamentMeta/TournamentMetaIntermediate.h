// The tournament on the end-of-level screen: its button, and the level just earned stars banked as it shows.
#pragma once

#include <string_view>

#include "TournamentMeta/TournamentButton.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class TournamentMetaIntermediate : public engine::Component {
 public:
  static constexpr std::string_view kBankCall = "BankLevelStars";
  static constexpr double kBankDelay = 1;

  // The widget on `holder` (made inactive meanwhile, as its enable reads `button`); valid while it lives.
  static TournamentMetaIntermediate& Create(engine::GameObject& holder, TournamentButton& button);

  void ActivateMeta();
  void BankStars();
  void Refresh();

  TournamentButton& Button() const { return *_tournamentButton; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Handle<TournamentButton> _tournamentButton;
};
