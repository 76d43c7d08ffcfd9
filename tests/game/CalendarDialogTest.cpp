// The calendar screen: its month grid, the week start of the language, the four-month paging, the choice of
// the selected day, each day's progress and candies, and the start of a day's level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameScreenFixture.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "game/CalendarDialog.h"
#include "game/CalendarScreen.h"
#include "game/MonthSaveStruct.h"
#include "lang/DateTime.h"

namespace gametest {
namespace {

// Checks the calendar screen against a scripted device date and stored data: month layout, paging,
// day choice, progress, candies and the start of a day's level. The screen is built once per test,
// and Open then sets the clock, the stored selected day and the language before it shows the
// calendar, since the month and selection are worked out from them. SaveDay and the candy counts
// have to be stored before Open for the shown cells to reflect them. The checks read cells by
// index, and IndexOf turns a day of the opened month into that index. A test may call Open again
// to show the calendar with changed data.
class CalendarDialogTest : public GameScreenFixture {
 protected:
  CalendarDialogTest()
      : calendar(&CalendarScreen::Build(engine::Widgets::CreateCanvas("Calendar screen").gameObject())) {
    // One frame passes before the first Open, so that the newly built screen is set up when a test
    // shows it.
    scenario.Step();
  }

  // Sets the device's local date (midday) and the stored selected day, then shows the calendar in `language`.
  void Open(lang::DateTime today, lang::DateTime selected, const std::string& language = "en") {
    // With a zero offset the local date equals the UTC date, and midday keeps it well away from
    // either midnight, so the device's today is exactly the day passed in.
    scenario.Clock().SetUtcOffset(lang::TimeSpan(0));
    scenario.Clock().SetUtcTicks(today.AddHours(12).Ticks());
    // The stored day decides which month opens: with today in March and a stored day in February,
    // February is shown.
    DataManager::SetSelectedCalendarDate(selected);
    engine::Localization::SetCurrentLanguageCode(language);
    CalendarDialog::Show();
    scenario.Step();
  }
  // The index counts cells from the first column of the first week, from 0 to kCellCount - 1; it
  // is not checked here, so a -1 from IndexOf must not be passed in.
  DateObjectController& Cell(int index) const {
    return *calendar->DateObjects()[static_cast<std::size_t>(index)].Get();
  }
  std::string TextOf(int index) const { return Cell(index).DateText()->GetText(); }
  bool Playable(int index) const { return Cell(index).ButtonToSelectDate()->Interactable(); }
  // The cell of `day` in the opened month.
  int IndexOf(int day) const {
    // Cells outside the month have an empty text, so a day number matches only its own cell; a day
    // the month lacks gives -1.
    for (int i = 0; i < CalendarDialog::kCellCount; ++i) {
      if (TextOf(i) == std::to_string(day)) {
        return i;
      }
    }
    return -1;
  }
  // Looks at direct children only and accepts a null parent, so lookups can be nested and a
  // missing step ends as null for the test to assert on.
  static const engine::GameObject* ChildNamed(const engine::GameObject* parent, const std::string& name) {
    for (const engine::GameObject* child :
         parent != nullptr ? parent->Children() : std::vector<engine::GameObject*>{}) {
      if (child->Name() == name) {
        return child;
      }
    }
    return nullptr;
  }
  // 0 stands for no selection, as no day of a month has that number.
  int SelectedDay() const {
    return calendar->SelectedDate() ? calendar->SelectedDate()->CurrentDate.Day() : 0;
  }
  // A saved level of the fixture board (5 words) with `found` of them found, under the day's pack id.
  static void SaveDay(lang::DateTime day, int found) {
    std::vector<std::string> words;
    // Takes the first words in the level's order, so `found` must be from 0 to 5; 5 makes the day
    // completed and 2 gives a progress of 2/5.
    for (int i = 0; i < found; ++i) {
      words.push_back(FixtureLevel().Words()[static_cast<std::size_t>(i)].Word());
    }
    DataManager::SaveLevelState(CalendarDialog::GetCalendarPackIdByDate(day),
                                LevelState(FixtureLevel(), words, {}, {}, {}), false);
  }

  CalendarDialog* calendar;
};

TEST_F(CalendarDialogTest, PackIdsAndMonthTextsHaveNoLeadingZeros) {
  EXPECT_EQ(CalendarDialog::GetCalendarPackIdByDate(lang::DateTime(2026, 1, 5)), "calendar_meta_2026_1_5");
  EXPECT_EQ(MonthSaveStruct(2026, 12).ToString(), "2026_12");
  EXPECT_EQ(MonthSaveStruct(2026, 12).AddMonths(1), MonthSaveStruct(2027, 1));
  // Going back three months from January crosses the year: 2026_1 becomes 2025_10.
  EXPECT_EQ(MonthSaveStruct(2026, 1).AddMonths(-3), MonthSaveStruct(2025, 10));
}

TEST_F(CalendarDialogTest, TheFirstColumnIsSundayInEnglishAndMondayElsewhere) {
  // `firstCell` is the cell that holds day 1, which shows where the week starts: a Sunday is cell
  // 0 when weeks begin on Sunday and cell 6 when they begin on Monday.
  struct Case {
    std::string language;
    int firstCell;
    std::string letters;
  };
  // 1 February 2026 is a Sunday.
  for (const Case& c : {Case{"en", 0, "SMTWTFS"}, Case{"ru", 6, "ПВСЧПСВ"}}) {
    SCOPED_TRACE(c.language);
    Open(lang::DateTime(2026, 3, 10), lang::DateTime(2026, 2, 14), c.language);
    // Today is in March, so an opened February proves that the month follows the stored selected
    // day and not the clock.
    EXPECT_EQ(calendar->OpenedMonth(), MonthSaveStruct(2026, 2));
    EXPECT_EQ(IndexOf(1), c.firstCell);
    std::string shown;
    // The letters are joined in the order of the week row's children, so one comparison covers
    // both their text and their order.
    for (engine::Text* letter :
         engine::GameObject::Find("Calendar screen/Calendar/Week")->GetComponentsInChildren<engine::Text>()) {
      shown += letter->GetText();
    }
    EXPECT_EQ(shown, c.letters);
    EXPECT_EQ(store->GetBool(CalendarDialog::FIRST_DAY_IN_WEEK_SUNDAY), c.language == "en");
  }
}

TEST_F(CalendarDialogTest, AThirtyOneDayMonthFromTheSeventhColumnFillsThirtySevenCells) {
  // 1 March 2026 is a Sunday: the seventh column when the week starts on Monday.
  Open(lang::DateTime(2026, 3, 31), lang::DateTime(2026, 3, 31), "ru");
  for (int i = 0; i < CalendarDialog::kCellCount; ++i) {
    // Day 1 is in cell 6 and day 31 in cell 36, so the day number is i - 5; the cells on both
    // sides have to be blank and not playable.
    const bool day = i >= 6 && i < 37;
    EXPECT_EQ(TextOf(i), day ? std::to_string(i - 5) : "") << i;
    EXPECT_EQ(Playable(i), day) << i;
  }
}

TEST_F(CalendarDialogTest, OnTheFirstOnlyTheFirstPlaysAndLaterDaysAreGrey) {
  Open(lang::DateTime(2026, 3, 1), lang::DateTime(2026, 3, 1));
  const int first = IndexOf(1);
  EXPECT_TRUE(Playable(first));
  EXPECT_EQ(SelectedDay(), 1);
  // Today is the 1st, so the other thirty days are still to come: each must have a cell but refuse
  // a tap, and its number is drawn in the half-bright grey.
  for (int day = 2; day <= 31; ++day) {
    const int index = IndexOf(day);
    ASSERT_GE(index, 0) << day;
    EXPECT_FALSE(Playable(index)) << day;
    EXPECT_EQ(Cell(index).DateText()->Color().r, 0.5F) << day;
  }
}

TEST_F(CalendarDialogTest, PagingStaysWithinTheFourMonthsAndSelectsTheLastPlayableDay) {
  Open(lang::DateTime(2026, 3, 10), lang::DateTime(2026, 3, 10));
  engine::GameObject* previous = engine::GameObject::Find("Calendar screen/Calendar/Previous month");
  engine::GameObject* next = engine::GameObject::Find("Calendar screen/Calendar/Next month");
  engine::GameObject* counter = engine::GameObject::Find("Calendar screen/Calendar/Completed days");
  ASSERT_TRUE(previous && next && counter);
  const auto interactable = [](engine::GameObject* control) {
    return control->GetComponent<engine::Button>()->Interactable();
  };
  // `skip` is the paging step and the other fields are the state expected after it; a skip of 0
  // checks the state right after Open, without a paging call.
  struct Step {
    int skip;
    MonthSaveStruct month;
    int selected;
    bool previous;
    bool next;
  };
  // The range is the current month and the three before it. Past months select their last day,
  // such as 28 February, while March selects the 10th, which is today. A further -1 in December
  // changes nothing, and a +5 from there stops at March.
  const std::vector<Step> steps{
      {0, {2026, 3}, 10, true, false},   {-1, {2026, 2}, 28, true, true},   {-1, {2026, 1}, 31, true, true},
      {-1, {2025, 12}, 31, false, true}, {-1, {2025, 12}, 31, false, true}, {5, {2026, 3}, 10, true, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.month.ToString());
    if (step.skip != 0) {
      calendar->SwitchCalendarMonth(step.skip);
    }
    EXPECT_EQ(calendar->OpenedMonth(), step.month);
    EXPECT_EQ(SelectedDay(), step.selected);
    EXPECT_EQ(interactable(previous), step.previous);
    EXPECT_EQ(interactable(next), step.next);
    EXPECT_EQ(counter->ActiveSelf(), !step.next) << "the counter shows in the current month only";
    // The opened month is also kept in the store as JSON, so it is read back after each step,
    // including the steps that were held at an end of the range.
    MonthSaveStruct stored;
    ASSERT_TRUE(engine::FromJsonText(store->GetString(CalendarDialog::LAST_OPEN_MONTH), stored));
    EXPECT_EQ(stored, step.month);
  }
}

TEST_F(CalendarDialogTest, ACompletedSelectedDayMovesTheSelectionToTheNextOpenDayOrToday) {
  // Days 4 and 5 are complete and 6 is not, so a stored selection of the 4th has to skip two days.
  SaveDay(lang::DateTime(2026, 3, 4), 5);
  SaveDay(lang::DateTime(2026, 3, 5), 5);
  Open(lang::DateTime(2026, 3, 7), lang::DateTime(2026, 3, 4));
  EXPECT_EQ(SelectedDay(), 6);
  // The moved selection is written back to the store, not just shown.
  EXPECT_EQ(DataManager::SelectedCalendarDate(), lang::DateTime(2026, 3, 6));

  // Now days 4 to 7 are complete, so the search from the 5th finds no open day up to today and
  // settles on the 7th; the same four days give the 4/31 on the counter.
  SaveDay(lang::DateTime(2026, 3, 6), 5);
  SaveDay(lang::DateTime(2026, 3, 7), 5);
  Open(lang::DateTime(2026, 3, 7), lang::DateTime(2026, 3, 5));
  EXPECT_EQ(SelectedDay(), 7) << "all done up to today: today";
  EXPECT_EQ(engine::GameObject::Find("Calendar screen/Calendar/Completed days/Count")
                ->GetComponent<engine::Text>()
                ->GetText(),
            "4/31");
}

TEST_F(CalendarDialogTest, ADaysProgressComesFromItsSavedLevel) {
  SaveDay(lang::DateTime(2026, 3, 2), 0);
  SaveDay(lang::DateTime(2026, 3, 3), 2);
  SaveDay(lang::DateTime(2026, 3, 4), 5);
  // Text that cannot be parsed as a level state stands in for a damaged save of day 5.
  store->SetString("LevelStateFor" + CalendarDialog::GetCalendarPackIdByDate(lang::DateTime(2026, 3, 5)),
                   "{no");
  Open(lang::DateTime(2026, 3, 10), lang::DateTime(2026, 3, 10));
  struct Case {
    int day;
    float progress;
    bool numberShown;
    bool progressShown;
  };
  // Day 1 has no save and day 2 a save with nothing found, and both look untouched. Day 3 has 2 of
  // 5 words, so 0.4 with the bar shown. Day 4 is complete, which hides both number and bar. Day 5,
  // whose save cannot be read, counts as not started.
  for (const Case& c : {Case{1, 0, true, false}, Case{2, 0, true, false}, Case{3, 0.4F, true, true},
                        Case{4, 1, false, false}, Case{5, 0, true, false}}) {
    SCOPED_TRACE(c.day);
    // A day that is not found falls back to cell 0, so that a failed search never indexes the
    // cells with -1.
    DateObjectController& cell = Cell(IndexOf(c.day) >= 0 ? IndexOf(c.day) : 0);
    EXPECT_FLOAT_EQ(cell.Progress, c.progress);
    EXPECT_EQ(cell.DateText()->gameObject().ActiveSelf(), c.numberShown);
    const engine::GameObject* bar = ChildNamed(ChildNamed(&cell.gameObject(), "Default"), "Progress");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->ActiveSelf(), c.progressShown);
  }
  // The unreadable text is not lost: it is kept under the same key with a suffix.
  EXPECT_TRUE(store->HasKey(
      "LevelStateFor" + CalendarDialog::GetCalendarPackIdByDate(lang::DateTime(2026, 3, 5)) + "_unreadable"));
}

TEST_F(CalendarDialogTest, OnlyPlayableDaysCountTheirCandiesAndAStartPlaysTheSelectedDay) {
  // With today the 10th the month's sum is 3 + 0 + 2 = 5: the -4 of the 3rd reads as 0 and the 7
  // of the 11th is left out because that day is not playable yet.
  DataManager::SetDailyCandiesCount(lang::DateTime(2026, 3, 2), 3);
  DataManager::SetDailyCandiesCount(lang::DateTime(2026, 3, 3), -4);
  DataManager::SetDailyCandiesCount(lang::DateTime(2026, 3, 10), 2);
  DataManager::SetDailyCandiesCount(lang::DateTime(2026, 3, 11), 7);
  Open(lang::DateTime(2026, 3, 10), lang::DateTime(2026, 3, 2));
  EXPECT_EQ(calendar->CollectedCandiesThisMonth(), 5)
      << "a negative count reads 0, a later day counts nothing";
  EXPECT_FALSE(CalendarDialog::IsFreeGame());

  // Cleared so that the exact comparison below sees only what the start itself calls.
  calls.clear();
  calendar->StartSelectedDateLevel();
  // The selected day is the 2nd while today is the 10th, so this shows that the start takes the
  // selection and not the current date.
  EXPECT_EQ(CalendarDialog::SelectedCalendarDate(), lang::DateTime(2026, 3, 2));
  EXPECT_EQ(calls, std::vector<std::string>{"calendar calendar_meta_2026_3_2"});
  EXPECT_EQ(dialog->State(), GameState::Calendar);
}

}  // namespace
}  // namespace gametest
