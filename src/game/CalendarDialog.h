// The calendar screen: one month of day cells (this month and the three before it), the progress of every
// past day's level, the selected day in a banner, and the start of that day's level on the game screen.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/CalendarDatesContainer.h"
#include "game/CalendarMonths.h"
#include "game/DateObjectController.h"
#include "game/MonthSaveStruct.h"
#include "lang/DateTime.h"
#include "shell/DialogUtil/BaseDialog.h"

class CalendarDialog : public DialogUtil::BaseDialog {
 public:
  static constexpr std::string_view kName = "Calendar";
  static constexpr std::string_view LAST_OPEN_MONTH = "last_open_month";
  static constexpr std::string_view FIRST_DAY_IN_WEEK_SUNDAY = "first_day_in_week_sunday";
  static constexpr int kCellCount = 42;
  // Months before the current one that can be opened.
  static constexpr int kMonthsBack = 3;

  struct Parts {
    engine::Text* starsCountText = nullptr;
    engine::GameObject* starsCounter = nullptr;
    engine::Text* monthText = nullptr;
    engine::Image* monthTextBackground = nullptr;
    engine::Button* prevMonthButton = nullptr;
    engine::Button* nextMonthButton = nullptr;
    std::vector<DateObjectController*> dateObjects;  // kCellCount, row by row
    std::array<MonthParameters, 12> monthsData;
    CalendarDatesContainer* calendarDatesContainer = nullptr;
  };
  void Setup(const Parts& parts);

  // Goes to the screen's node and runs the show sequence.
  static void Show();
  // The screen made last; nullptr before one is created or once it is gone.
  static CalendarDialog* Instance();

  // "calendar_meta_" + year + "_" + month + "_" + day, without leading zeros.
  static std::string GetCalendarPackIdByDate(lang::DateTime date);
  static std::string GetCalendarSelectedDatePackID();
  // The day whose level is being played (in memory only; the minimum date until a day is started).
  static lang::DateTime SelectedCalendarDate();
  static void SetSelectedCalendarDate(lang::DateTime date);
  // The stored selected day is today, whose level needs no video.
  static bool IsFreeGame();
  // The remote month total of candies spread over the days of `date`'s month, the first ones one more.
  static std::vector<int> CalculateCandyInMonth(lang::DateTime date);
  static int CandyInDay(lang::DateTime date);

  std::string Name() const override { return std::string(kName); }
  // Pages by `monthsToSkip` months, held within the four months.
  void SwitchCalendarMonth(int monthsToSkip);
  void SelectDate(DateObjectController& cell);
  void StartSelectedDateLevel();
  // The end of the show transition.
  void OnShowed();
  void OpenShop();
  void OnBackPressed() override;

  MonthSaveStruct OpenedMonth() const { return openedMonth; }
  DateObjectController* SelectedDate() const { return _selectedDate.Get(); }
  int CollectedCandiesThisMonth() const { return _collectedCandiesThisMonth; }
  const std::vector<engine::Handle<DateObjectController>>& DateObjects() const { return _dateObjects; }

 protected:
  void Awake() override;

 private:
  void ShowDialog();
  void ShowWeekLetters();
  void SwitchCalendarMonth(int monthsToSkip, bool initial);
  void UpdateCalendarView(lang::DateTime around);
  // Selects `day`, or when it is completed the next open day up to the last playable one (that one when all
  // are completed).
  void SelectDay(int day, int offset, int lastPlayable);
  const MonthParameters& OpenedMonthParameters() const;
  // Today in the current month, else the opened month's last day.
  int LastPlayableDay() const;

  engine::Handle<engine::Text> _starsCountText;
  engine::Handle<engine::GameObject> _starsCounter;
  engine::Handle<engine::Text> _monthText;
  engine::Handle<engine::Image> _monthTextBackground;
  engine::Handle<engine::Button> _prevMonthButton;
  engine::Handle<engine::Button> _nextMonthButton;
  std::vector<engine::Handle<DateObjectController>> _dateObjects;
  std::array<MonthParameters, 12> _monthsData{};
  engine::Handle<CalendarDatesContainer> calendarDatesContainer;
  engine::Handle<DateObjectController> _selectedDate;
  int _collectedCandiesThisMonth = 0;
  MonthSaveStruct openedMonth;
};
