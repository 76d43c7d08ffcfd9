// The popup that offers a bee race: its length, its rules, and the start of a new race.
#pragma once

#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "engine/Text.h"
#include "shell/DialogUtil/BasePopup.h"

class StartDialog : public DialogUtil::BasePopup {
 public:
  static constexpr std::string_view kName = "StartPopup";

  // Registers the popup's template; once per run.
  static void Register();
  // `isAutoOffer`: offered by a screen, not asked for by the player. Counts and reports the offer.
  static void Show(bool isAutoOffer);
  // The popup shown last, or nullptr once it is gone.
  static StartDialog* Instance();
  // "hh:mm:ss" of the race length, the hours counted in full (90000 s reads "25:00:00").
  static std::string DurationText(float seconds);

  std::string Name() const override { return std::string(kName); }

  // The start button: prepares a race once the profile is set up, asking for it first when not.
  void PrepareRace();
  // The close button: back to the main menu. (The device's back key only hides.)
  void CloseClick();

  const engine::Text& DurationLabel() const { return *_durationText; }
  const engine::Text& RulesLabel() const { return *_rulesText; }

 private:
  static void Build(engine::GameObject& root);
  static void PrepareMeta();
  void Fill(bool isAutoOffer);

  engine::Handle<engine::Text> _durationText;
  engine::Handle<engine::Text> _rulesText;
};
