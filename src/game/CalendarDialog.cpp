// The calendar's show, paging, grid and selection, rebuilt from the stored values at every show and page.
#include "game/CalendarDialog.h"

#include <algorithm>

#include "core/Console.h"
#include "core/RCManager.h"
#include "engine/JsonFields.h"
#include "engine/Localization.h"
#include "engine/Process.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/View.h"
#include "game/CalendarNeighbours.h"
#include "game/GameDialog.h"
#include "lang/TextCase.h"
#include "lang/Utf.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/ShopDialog.h"
#include "shell/MainDialog.h"

namespace {

// Runs the calendar screen from stored state. Showing it derives the opened month from the stored
// selected day and writes it to the settings; paging reads it back from there, moves it and stores
// it again. Both paths end in UpdateCalendarView, which refills the reused day cells and picks a
// day through SelectDay and SelectDate. Starting a level copies the picked day into per-process
// state and opens the game with that day's pack id.
constexpr float kBannerDelay = 0.4F;
constexpr std::string_view kBannerPlacement = "calendar_dialog";

struct CalendarStatics {
  engine::Handle<CalendarDialog> instance;
  // Set when a level starts, unlike DataManager's date of the same name, which changes with each
  // day picked in the grid.
  lang::DateTime selectedCalendarDate;
};

CalendarStatics& Statics() {
  return engine::Process::Current().State<CalendarStatics>();
}

MonthSaveStruct CurrentMonth() {
  return MonthSaveStruct::Of(engine::Time::Now());
}

MonthSaveStruct MinimalMonth() {
  return CurrentMonth().AddMonths(-CalendarDialog::kMonthsBack);
}

void StoreOpenedMonth(const MonthSaveStruct& month) {
  engine::Settings::Current().SetString(CalendarDialog::LAST_OPEN_MONTH, engine::ToJsonText(month));
}

// The stored month held within the four months; one that does not read is the current month.
MonthSaveStruct ReadOpenedMonth() {
  MonthSaveStruct month = CurrentMonth();
  const std::string text = engine::Settings::Current().GetString(CalendarDialog::LAST_OPEN_MONTH);
  MonthSaveStruct stored;
  // The range check must come before the clamp: a month such as 13 could lie between the two
  // bounds by order and later index past the twelve entries of _monthsData.
  if (!engine::FromJsonText(text, stored) || stored.Month < 1 || stored.Month > 12) {
    Debugging::Console::LogWarning("The opened calendar month does not read: " + text);
    return month;
  }
  return std::clamp(stored, MinimalMonth(), CurrentMonth());
}

}  // namespace

void CalendarDialog::Setup(const Parts& parts) {
  _starsCountText = parts.starsCountText;
  _starsCounter = parts.starsCounter;
  _monthText = parts.monthText;
  _monthTextBackground = parts.monthTextBackground;
  _prevMonthButton = parts.prevMonthButton;
  _nextMonthButton = parts.nextMonthButton;
  _dateObjects.assign(parts.dateObjects.begin(), parts.dateObjects.end());
  _monthsData = parts.monthsData;
  calendarDatesContainer = parts.calendarDatesContainer;
}

void CalendarDialog::Show() {
  BaseDialog::ShowInternal(kName);
  if (CalendarDialog* screen = Instance()) {
    screen->ShowDialog();
  }
}

CalendarDialog* CalendarDialog::Instance() {
  return Statics().instance.Get();
}

std::string CalendarDialog::GetCalendarPackIdByDate(lang::DateTime date) {
  return "calendar_meta_" + std::to_string(date.Year()) + "_" + std::to_string(date.Month()) + "_" +
         std::to_string(date.Day());
}

std::string CalendarDialog::GetCalendarSelectedDatePackID() {
  return GetCalendarPackIdByDate(SelectedCalendarDate());
}

lang::DateTime CalendarDialog::SelectedCalendarDate() {
  return Statics().selectedCalendarDate;
}

void CalendarDialog::SetSelectedCalendarDate(lang::DateTime date) {
  Statics().selectedCalendarDate = date;
}

bool CalendarDialog::IsFreeGame() {
  return DataManager::SelectedCalendarDate().Date() == engine::Time::Now().Date();
}

std::vector<int> CalendarDialog::CalculateCandyInMonth(lang::DateTime date) {
  const int days = lang::DateTime::DaysInMonth(date.Year(), date.Month());
  const int total = std::max(0, RCManager::GetInt(RCManager::MAX_CANDIES_ON_MONTH, 100));
  // Whole shares first, then the remainder one each from day 1: 100 over 31 days is 3 each with 7
  // left, so days 1 to 7 get 4 and the rest 3, 28 + 72 = 100.
  std::vector<int> candies(static_cast<std::size_t>(days), total / days);
  for (int day = 0; day < total % days; ++day) {
    ++candies[static_cast<std::size_t>(day)];
  }
  return candies;
}

int CalendarDialog::CandyInDay(lang::DateTime date) {
  return CalculateCandyInMonth(date)[static_cast<std::size_t>(date.Day() - 1)];
}

void CalendarDialog::Awake() {
  BaseDialog::Awake();
  Statics().instance = this;
  // The first bar update waits for this event; with no view, nothing is subscribed and the bar
  // gets its total only on paging.
  if (engine::View* shown = view()) {
    shown->OnShowFinished().Subscribe(*this, [this] { OnShowed(); });
  }
}

// The order matters: the opened month and the first week day are stored before
// SwitchCalendarMonth, which reads both back while it builds the grid.
void CalendarDialog::ShowDialog() {
  BaseView::ShowInternal();
  DataManager::SetCalendarWasShownEarly(true);
  CalendarNeighbours::Current().ShowBannerIfPermitted(kBannerPlacement, kBannerDelay);
  // A selected day older than the window opens the oldest month allowed, and one in a later month
  // opens the current month.
  openedMonth =
      std::clamp(MonthSaveStruct::Of(DataManager::SelectedCalendarDate()), MinimalMonth(), CurrentMonth());
  StoreOpenedMonth(openedMonth);
  engine::Settings::Current().SetBool(FIRST_DAY_IN_WEEK_SUNDAY,
                                      engine::Localization::CurrentLanguageCode() == "en");
  ShowWeekLetters();
  SwitchCalendarMonth(0, true);
  CalendarNeighbours& bar = CalendarNeighbours::Current();
  bar.InitProgressBarPoints();
  bar.InitProgressBar(openedMonth.ToDateTime());
}

void CalendarDialog::ShowWeekLetters() {
  CalendarDatesContainer* header = calendarDatesContainer.Get();
  if (header == nullptr) {
    return;
  }
  if (!header->ShowLetters(lang::Utf::ToUtf16(engine::Localization::Translate("week name letters")))) {
    Debugging::Console::LogError("Day letters count is wrong in language " +
                                 lang::TextCase::ToUpper(engine::Localization::CurrentLanguageCode()));
  }
}

void CalendarDialog::SwitchCalendarMonth(int monthsToSkip) {
  SwitchCalendarMonth(monthsToSkip, false);
}

// Starts from the stored month, not the openedMonth member, so the setting must be up to date
// before a call. An initial call aims at the stored selected day and leaves the bar update to
// OnShowed; paging aims at the month's last playable day and updates the bar at once.
void CalendarDialog::SwitchCalendarMonth(int monthsToSkip, bool initial) {
  const MonthSaveStruct opened = ReadOpenedMonth();
  const MonthSaveStruct target = opened.AddMonths(monthsToSkip);
  openedMonth = std::clamp(target, MinimalMonth(), CurrentMonth());
  StoreOpenedMonth(openedMonth);
  // An arrow is enabled when one more step from the target stays in the window: if the current
  // month is May, a target of February disables the previous arrow and a target of May the next
  // one.
  const bool previous = !(target.AddMonths(-1) < MinimalMonth());
  const bool next = !(CurrentMonth() < target.AddMonths(1));
  if (engine::Button* button = _prevMonthButton.Get()) {
    button->SetInteractable(previous);
  }
  if (engine::Button* button = _nextMonthButton.Get()) {
    button->SetInteractable(next);
  }
  if (engine::GameObject* counter = _starsCounter.Get()) {
    counter->SetActive(!next);
  }
  if (initial) {
    UpdateCalendarView(DataManager::SelectedCalendarDate());
    return;
  }
  UpdateCalendarView(lang::DateTime(openedMonth.Year, openedMonth.Month, LastPlayableDay()));
  CalendarNeighbours::Current().UpdateProgressBar(_collectedCandiesThisMonth, openedMonth.ToDateTime());
}

int CalendarDialog::LastPlayableDay() const {
  if (openedMonth == CurrentMonth()) {
    return engine::Time::Now().Day();
  }
  return lang::DateTime::DaysInMonth(openedMonth.Year, openedMonth.Month);
}

const MonthParameters& CalendarDialog::OpenedMonthParameters() const {
  return _monthsData[static_cast<std::size_t>(openedMonth.Month - 1)];
}

void CalendarDialog::UpdateCalendarView(lang::DateTime around) {
  CalendarNeighbours::Current().ResetProgressBar();
  const MonthParameters& month = OpenedMonthParameters();
  if (engine::Text* title = _monthText.Get()) {
    title->SetText(engine::Localization::Translate("MONTH_" + MonthName(month.MonthEnum)));
  }
  if (engine::Image* background = _monthTextBackground.Get()) {
    background->SetColor(month.MonthColor);
  }
  const bool sundayFirst = engine::Settings::Current().GetBool(FIRST_DAY_IN_WEEK_SUNDAY);
  // Counts the empty cells before day 1. Sunday is 0 in DayOfWeek, so with Monday first a
  // Wednesday gives 3 - 1 = 2, and a Sunday gives -1, which becomes 6.
  int offset = static_cast<int>(openedMonth.ToDateTime().DayOfWeek()) - (sundayFirst ? 0 : 1);
  if (offset < 0) {
    offset += 7;
  }
  _collectedCandiesThisMonth = 0;
  // The cells are reused, so the old selection is dropped here; otherwise SelectDate would
  // deselect a cell that now stands for another day.
  _selectedDate = nullptr;
  int completed = 0;
  const int days = lang::DateTime::DaysInMonth(openedMonth.Year, openedMonth.Month);
  const int lastPlayable = LastPlayableDay();
  const bool currentMonth = openedMonth == CurrentMonth();
  for (std::size_t i = 0; i < _dateObjects.size(); ++i) {
    DateObjectController* cell = _dateObjects[i].Get();
    if (cell == nullptr) {
      continue;
    }
    cell->ResetInfo();
    // With offset 2, cell 2 is day 1, while cells 0 and 1 give -1 and 0 and are left blank. The
    // cast keeps the subtraction signed.
    const int day = static_cast<int>(i) - offset + 1;
    engine::Text* text = cell->DateText();
    if (day < 1 || day > days) {
      if (text != nullptr) {
        text->SetText("");
      }
      continue;
    }
    if (text != nullptr) {
      text->SetText(std::to_string(day));
    }
    // Days still to come show their number but get no InitDate, so they add nothing to the totals.
    if (currentMonth && day > lastPlayable) {
      continue;
    }
    cell->InitDate(*this, lang::DateTime(openedMonth.Year, openedMonth.Month, day));
    _collectedCandiesThisMonth += cell->CurrentCandyValue;
    completed += cell->DateComplete() ? 1 : 0;
  }
  // The day may come from another month or lie ahead of today: 31 in a past month of 30 days
  // becomes 30.
  SelectDay(std::min(around.Day(), lastPlayable), offset, lastPlayable);
  if (engine::Text* stars = _starsCountText.Get()) {
    stars->SetText(std::to_string(completed) + "/" + std::to_string(days));
  }
}

// The offset must be the one the grid was just filled with, as it maps a day to its cell: offset 2
// puts day 10 at index 11.
void CalendarDialog::SelectDay(int day, int offset, int lastPlayable) {
  const auto cellOf = [this, offset](int d) -> DateObjectController* {
    const int index = offset + d - 1;
    return index >= 0 && index < static_cast<int>(_dateObjects.size())
               ? _dateObjects[static_cast<std::size_t>(index)].Get()
               : nullptr;
  };
  DateObjectController* chosen = cellOf(day);
  if (chosen != nullptr && chosen->DateComplete()) {
    // The last playable day is the fallback. Only days after `day` are tried: with 10 and 11
    // completed and 12 open, 12 is chosen, while a completed last day stays chosen even if earlier
    // ones are open.
    chosen = cellOf(lastPlayable);
    for (int next = day + 1; next <= lastPlayable; ++next) {
      DateObjectController* candidate = cellOf(next);
      if (candidate != nullptr && !candidate->DateComplete()) {
        chosen = candidate;
        break;
      }
    }
  }
  if (chosen != nullptr) {
    SelectDate(*chosen);
  }
}

void CalendarDialog::SelectDate(DateObjectController& cell) {
  DataManager::SetSelectedCalendarDate(cell.CurrentDate);
  if (DateObjectController* previous = _selectedDate.Get()) {
    previous->ShowDeselected();
  }
  _selectedDate = &cell;
  cell.ShowSelected();
  CalendarNeighbours::Current().UpdateLevelBannerView(cell, OpenedMonthParameters());
}

void CalendarDialog::StartSelectedDateLevel() {
  DateObjectController* selected = _selectedDate.Get();
  if (selected == nullptr) {
    return;
  }
  SetSelectedCalendarDate(selected->CurrentDate);
  GameDialog::Show(GameState::Calendar, GetCalendarPackIdByDate(selected->CurrentDate), true);
}

void CalendarDialog::OnShowed() {
  CalendarNeighbours::Current().UpdateProgressBar(_collectedCandiesThisMonth, openedMonth.ToDateTime());
}

void CalendarDialog::OpenShop() {
  ShopDialog::Show();
}

void CalendarDialog::OnBackPressed() {
  MainDialog::Show(true);
}
