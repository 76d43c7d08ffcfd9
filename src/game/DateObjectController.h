// One day cell of the calendar: its number, its candies, how much of its saved level is solved, and its look
// (resting or selected, open or completed).
#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/DateStateHandler.h"
#include "lang/DateTime.h"

class CalendarDialog;

class DateObjectController : public engine::Component {
 public:
  struct Parts {
    engine::Text* dateText = nullptr;
    engine::Button* button = nullptr;
    engine::GameObject* progressBar = nullptr;
    engine::GameObject* selectedProgressBar = nullptr;
    engine::Image* progressFillImage = nullptr;
    engine::Image* selectedProgressFillImage = nullptr;
    DateStateHandler stateDefault;
    DateStateHandler stateOnComplete;
  };
  void Setup(const Parts& parts);

  // Empty, grey and not selectable, with no state look and no progress.
  void ResetInfo();
  // A playable day: its candies and saved progress, selectable through `screen`.
  void InitDate(CalendarDialog& screen, lang::DateTime date);
  // The resting and the selected look of the current state.
  void ShowDeselected();
  void ShowSelected();

  engine::Text* DateText() const { return dateText.Get(); }
  engine::Button* ButtonToSelectDate() const { return buttonToSelectDate.Get(); }
  lang::DateTime CurrentDate;
  int CurrentCandyValue = 0;
  // Found words ÷ level words of the day's saved level; 0 when none is saved.
  float Progress = 0;
  bool DateComplete() const { return Progress >= 1; }

 private:
  void SetTextColor(engine::Color color);

  engine::Handle<engine::Text> dateText;
  engine::Handle<engine::Button> buttonToSelectDate;
  engine::Handle<engine::GameObject> _progressBar;
  engine::Handle<engine::GameObject> _selectedProgressBar;
  engine::Handle<engine::Image> _progressFillImage;
  engine::Handle<engine::Image> _selectedProgressFillImage;
  DateStateHandler _stateDefault;
  DateStateHandler _stateOnComplete;
  DateStateHandler* _currentDateStateHandler = &_stateDefault;
};
