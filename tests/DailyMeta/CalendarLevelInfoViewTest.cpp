// The day banner's three looks: a completed day, today's open day and a past open day.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DailyMeta/CalendarLevelInfoView.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"
#include "engine/Widgets.h"
#include "shell/DataManager.h"

namespace {

// Returns null when the banner has no such element, which the test uses as its sign that a part is
// not shown. Nested names such as "Date/Day" work too.
const engine::GameObject* Find(const std::string& path) {
  return engine::GameObject::Find("Slot/Banner/" + path);
}

TEST(CalendarLevelInfoViewTest, TheBannerShowsTheStarWhenSolvedElseTheDateAndTheControlOfTheDay) {
  engine::Scenario scenario;
  auto store = engine::Settings::InMemory();
  // The store is installed for the whole process, so the test has to take it out again at its end,
  // before the local pointer goes away.
  engine::Settings::Use(store);
  engine::Localization::SetCurrentLanguageCode("en");
  // A zero offset and a fixed noon make 20 December the current day, whatever the time zone of the
  // machine running the test.
  scenario.Clock().SetUtcOffset(lang::TimeSpan(0));
  scenario.Clock().SetUtcTicks(lang::DateTime(2026, 12, 20, 12, 0, 0).Ticks());
  engine::Canvas& canvas = engine::Widgets::CreateCanvas("Canvas");
  engine::GameObject& slot = engine::GameObject::Create("Slot", &canvas.gameObject());
  int started = 0;
  CalendarLevelInfoView view = CalendarLevelInfoView::Build(slot, [&started] { ++started; });
  DateObjectController& cell = engine::GameObject::Create("Cell").AddComponent<DateObjectController>();
  // The cell stays on the 18th in every case. Only its progress and the selected date change.
  cell.CurrentDate = lang::DateTime(2026, 12, 18);

  struct Case {
    const char* what;
    float progress;
    lang::DateTime stored;
    float height;
    bool star, play, rewarded;
    std::string title;
  };
  const lang::DateTime today(2026, 12, 20);
  // Full progress wins over everything. Otherwise the selected date decides: today gives the play
  // control, the 18th gives the rewarded one.
  for (const Case& c :
       {Case{"solved", 1, today, 134, true, false, false, "Day solved"},
        Case{"open today", 0.5F, today, 210, false, true, false, "Level of the day"},
        Case{"open past day", 0, cell.CurrentDate, 210, false, false, true, "Level of the day"}}) {
    SCOPED_TRACE(c.what);
    cell.Progress = c.progress;
    DataManager::SetSelectedCalendarDate(c.stored);
    // The same view is drawn again for each case, so whatever belonged to the previous look has to
    // be gone by the time of the checks.
    view.UpdateLevelBannerView(cell, {Months::DECEMBER, engine::palette::kBlue});
    EXPECT_EQ(engine::RectTransform::Of(*engine::GameObject::Find("Slot/Banner")).SizeDelta().y, c.height);
    EXPECT_EQ(Find("Star") != nullptr, c.star);
    EXPECT_EQ(Find("Date") != nullptr, !c.star);
    EXPECT_EQ(Find("Play") != nullptr, c.play);
    EXPECT_EQ(Find("Rewarded") != nullptr, c.rewarded);
    EXPECT_EQ(Find("Title")->GetComponent<engine::Text>()->GetText(), c.title);
    if (!c.star) {
      EXPECT_EQ(Find("Date/Day")->GetComponent<engine::Text>()->GetText(), "18");
      EXPECT_EQ(Find("Date/Month")->GetComponent<engine::Text>()->GetText(), "December");
    }
  }
  DataManager::SetSelectedCalendarDate(today);
  view.UpdateLevelBannerView(cell, {Months::DECEMBER, engine::palette::kBlue});
  cell.Progress = 0;
  // The banner is drawn twice in a row with the same look before the press. A start count of
  // exactly 1 shows that redrawing does not leave a second handler on the control.
  view.UpdateLevelBannerView(cell, {Months::DECEMBER, engine::palette::kBlue});
  engine::GameObject::Find("Slot/Banner/Play")->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(started, 1) << "today's play control starts the day";
  engine::Settings::Use(nullptr);
}

}  // namespace
