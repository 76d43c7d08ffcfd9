// The calendar's layout and wiring, in the look of the game screen: light tiles on the night backdrop, the
// selected day in the month's colour.
#include "game/CalendarScreen.h"

#include <string>

#include "engine/Button.h"
#include "engine/Localization.h"
#include "engine/View.h"
#include "engine/Widgets.h"
#include "game/CalendarDialog.h"
#include "game/CalendarNeighbours.h"
#include "shell/Coins.h"

namespace {

namespace pal = engine::palette;

// Builds the calendar's object tree and wires it to a CalendarDialog. The helpers each make one
// kind of element; Build collects pointers to the results in CalendarDialog::Parts and hands them
// over with Setup, after which the dialog fills in texts, colours and states. Month, day and week
// texts therefore start empty. The banner and bar slots are filled by CalendarNeighbours, and
// button presses come back through lambdas that hold a reference to the dialog.
constexpr float kCellSize = 132;
// Leaves 12 between cells of 132; seven columns take 1008.
constexpr float kCellPitch = 144;
constexpr float kWeekTop = -430;
constexpr float kGridTop = kWeekTop - 70;

// Order matters: OpenedMonthParameters indexes this by month number less one, so the entries must
// run from January to December without gaps.
const std::array<MonthParameters, 12> kMonths{{
    {Months::JANUARY, pal::kBlue},
    {Months::FEBRUARY, pal::kViolet},
    {Months::MARCH, pal::kGreen},
    {Months::APRIL, pal::kYellow},
    {Months::MAY, pal::kGreen},
    {Months::JUNE, pal::kOrange},
    {Months::JULY, pal::kRed},
    {Months::AUGUST, pal::kOrange},
    {Months::SEPTEMBER, pal::kYellow},
    {Months::OCTOBER, pal::kOrange},
    {Months::NOVEMBER, pal::kViolet},
    {Months::DECEMBER, pal::kBlue},
}};

// Column 3 is the centre, at 0; columns 0 and 6 lie at -432 and 432. The week letters and the day
// cells share this, which keeps them aligned.
float ColumnX(int column) {
  return (static_cast<float>(column) - 3) * kCellPitch;
}

engine::Button& AddArrow(engine::GameObject& screen, const std::string& name, float x, bool pointsRight) {
  engine::Image& face = engine::Widgets::CreatePanel(screen, name, pal::kHeaderChip);
  face.rectTransform().Place({0.5F, 1}, {x, -200}, {110, 110});
  engine::Image& arrow = engine::Widgets::CreateImage(face.gameObject(), "Arrow", "back");
  arrow.SetRaycastTarget(false);
  // One picture serves both arrows; a half turn makes it point right.
  if (pointsRight) {
    arrow.rectTransform().SetRotation(180);
  }
  engine::Button& button = face.gameObject().AddComponent<engine::Button>();
  // The arrow takes the state's tint: on the dark chip a dimmed face alone would not show a page that is
  // out of reach.
  button.SetTargetGraphic(&arrow);
  return button;
}

// A small bar along the cell's bottom whose fill shows the share of the day's words found.
engine::GameObject& AddProgress(engine::GameObject& look, engine::Color fillColor, engine::Image*& fill) {
  engine::Image& track = engine::Widgets::CreatePanel(look, "Progress", pal::kCounter, "");
  track.rectTransform().Place({0.5F, 0}, {0, 14}, {96, 14});
  track.SetRaycastTarget(false);
  fill = &engine::Widgets::CreatePanel(track.gameObject(), "Fill", fillColor, "");
  fill->rectTransform().Stretch();
  // A filled image shows only part of itself by its fill amount, so the fill can span the whole
  // track and never needs resizing.
  fill->SetType(engine::ImageType::Filled);
  fill->SetFillMethod(engine::FillMethod::Horizontal);
  fill->SetRaycastTarget(false);
  return track.gameObject();
}

// Makes one of a cell's four appearances, inactive at first, so none shows until a state is
// switched on. Its images ignore presses, which thus reach the cell's own panel.
engine::GameObject& AddLook(engine::GameObject& cell, const std::string& name, engine::Color color,
                            bool star) {
  engine::Image& look = engine::Widgets::CreatePanel(cell, name, color, "tile");
  look.rectTransform().Stretch();
  look.SetRaycastTarget(false);
  if (star) {
    engine::Image& icon = engine::Widgets::CreateImage(look.gameObject(), "Star", "star_full");
    icon.rectTransform().Place({0.5F, 0.5F}, {0, 0}, {84, 84});
    icon.SetRaycastTarget(false);
  }
  look.gameObject().SetActive(false);
  return look.gameObject();
}

// Makes one day cell: an invisible panel that takes the press, four looks under it in the tree,
// and one date text shared by them all. Progress bars go on the two looks of an unfinished day
// only; the completed ones carry a star.
DateObjectController& AddCell(engine::GameObject& grid, int index) {
  engine::Image& hit = engine::Widgets::CreatePanel(grid, "Day " + std::to_string(index), {0, 0, 0, 0}, "");
  // Index 9 is column 2 of row 1: x = (2 - 3) * 144 = -144 and y = -144.
  hit.rectTransform().Place({0.5F, 1}, {ColumnX(index % 7), -static_cast<float>(index / 7) * kCellPitch},
                            {kCellSize, kCellSize});
  engine::Button& button = hit.gameObject().AddComponent<engine::Button>();
  DateObjectController::Parts parts;
  engine::GameObject& resting = AddLook(hit.gameObject(), "Default", pal::kTile, false);
  engine::GameObject& selected = AddLook(hit.gameObject(), "Selected", pal::kBlue, false);
  parts.progressBar = &AddProgress(resting, pal::kGreen, parts.progressFillImage);
  parts.selectedProgressBar = &AddProgress(selected, pal::kWhite, parts.selectedProgressFillImage);
  // The resting look goes first and the selected one second, here and in the completed pair below;
  // both pairs must keep the same order.
  parts.stateDefault = DateStateHandler(&resting, &selected);
  parts.stateOnComplete =
      DateStateHandler(&AddLook(hit.gameObject(), "Completed", pal::kTile, true),
                       &AddLook(hit.gameObject(), "Completed selected", pal::kBlue, true));
  parts.dateText =
      &engine::Widgets::CreateText(hit.gameObject(), "Date", "", {.fontSize = 54, .wrap = false});
  parts.dateText->rectTransform().Stretch(0, 10, 0, 0);
  parts.button = &button;
  auto& cell = hit.gameObject().AddComponent<DateObjectController>();
  cell.Setup(parts);
  return cell;
}

// Labels are pushed from left to right, since ShowLetters gives label i the letter i; they stay
// empty until the dialog's show calls it.
CalendarDatesContainer& AddWeekHeader(engine::GameObject& screen) {
  engine::RectTransform& row = engine::Widgets::CreateElement(screen, "Week");
  row.Place({0.5F, 1}, {0, kWeekTop}, {7 * kCellPitch, 60});
  std::vector<engine::Text*> letters;
  for (int column = 0; column < 7; ++column) {
    engine::Text& letter = engine::Widgets::CreateText(row.gameObject(), "Day " + std::to_string(column), "",
                                                       {.fontSize = 44, .color = pal::kTextLight});
    letter.rectTransform().Place({0.5F, 0.5F}, {ColumnX(column), 0}, {kCellSize, 60});
    letters.push_back(&letter);
  }
  auto& header = row.gameObject().AddComponent<CalendarDatesContainer>();
  header.Setup(letters);
  return header;
}

}  // namespace

CalendarDialog& CalendarScreen::Build(engine::GameObject& root) {
  engine::RectTransform& screen = engine::Widgets::CreateElement(root, std::string(CalendarDialog::kName));
  screen.Stretch();
  // The view goes on before the dialog, because the dialog's Awake looks for it to subscribe to
  // the end of the show transition.
  screen.gameObject().AddComponent<engine::View>("Screens", std::string(CalendarDialog::kName));
  CalendarDialog& dialog = screen.gameObject().AddComponent<CalendarDialog>();
  dialog.SetCategory("Screens");

  engine::Image& back = engine::Widgets::CreatePanel(screen.gameObject(), "Back", pal::kHeaderChip);
  back.rectTransform().Place({0, 1}, {40, -70}, {120, 120});
  engine::Widgets::CreateImage(back.gameObject(), "Arrow", "back").SetRaycastTarget(false);
  back.gameObject().AddComponent<engine::Button>().OnClick().Subscribe(dialog,
                                                                       [&dialog] { dialog.OnBackPressed(); });
  engine::Image& pill = Coins::CreatePill(screen.gameObject());
  pill.rectTransform().Place({1, 1}, {-40, -80}, {300, 100});
  pill.gameObject().AddComponent<engine::Button>().OnClick().Subscribe(dialog,
                                                                       [&dialog] { dialog.OpenShop(); });

  CalendarDialog::Parts parts;
  parts.monthTextBackground = &engine::Widgets::CreatePanel(screen.gameObject(), "Month", pal::kBlue, "pill");
  parts.monthTextBackground->rectTransform().Place({0.5F, 1}, {0, -205}, {560, 110});
  parts.monthTextBackground->SetRaycastTarget(false);
  parts.monthText = &engine::Widgets::CreateText(parts.monthTextBackground->gameObject(), "Title", "",
                                                 {.fontSize = 58, .wrap = false});
  parts.monthText->rectTransform().Stretch();
  parts.prevMonthButton = &AddArrow(screen.gameObject(), "Previous month", -400, false);
  parts.prevMonthButton->OnClick().Subscribe(dialog, [&dialog] { dialog.SwitchCalendarMonth(-1); });
  parts.nextMonthButton = &AddArrow(screen.gameObject(), "Next month", 400, true);
  parts.nextMonthButton->OnClick().Subscribe(dialog, [&dialog] { dialog.SwitchCalendarMonth(1); });

  engine::Image& counter =
      engine::Widgets::CreatePanel(screen.gameObject(), "Completed days", pal::kChip, "pill");
  counter.rectTransform().Place({0.5F, 1}, {0, -320}, {240, 76});
  counter.SetRaycastTarget(false);
  engine::Image& star = engine::Widgets::CreateImage(counter.gameObject(), "Star", "star_full");
  star.rectTransform().Place({0, 0.5F}, {16, 0}, {56, 56});
  star.SetRaycastTarget(false);
  // The pill, not the text, is handed over, so hiding it for past months takes star and count with
  // it.
  parts.starsCounter = &counter.gameObject();
  parts.starsCountText =
      &engine::Widgets::CreateText(counter.gameObject(), "Count", "", {.fontSize = 42, .wrap = false});
  // The left inset of 72 is the star's offset of 16 plus its width of 56, so the count stays clear
  // of it.
  parts.starsCountText->rectTransform().Stretch(72, 0, 16, 0);

  parts.calendarDatesContainer = &AddWeekHeader(screen.gameObject());
  engine::RectTransform& grid = engine::Widgets::CreateElement(screen.gameObject(), "Days");
  // Six rows are needed: with 6 blank cells ahead, a 31-day month fills 37 cells, more than the 35
  // of five rows.
  grid.Place({0.5F, 1}, {0, kGridTop}, {7 * kCellPitch, 6 * kCellPitch});
  for (int i = 0; i < CalendarDialog::kCellCount; ++i) {
    // The position in dateObjects is the cell index that UpdateCalendarView turns into a day, so
    // the push order must match the index given to AddCell.
    parts.dateObjects.push_back(&AddCell(grid.gameObject(), i));
  }
  parts.monthsData = kMonths;
  dialog.Setup(parts);

  engine::RectTransform& banner = engine::Widgets::CreateElement(screen.gameObject(), "Level banner");
  // -500 less six rows of 144 less 30 gives -1394; the month bar is placed at -1654, 260 further
  // down for a banner 240 high.
  banner.Place({0.5F, 1}, {0, kGridTop - 6 * kCellPitch - 30}, {1000, 240});
  CalendarNeighbours::Current().BuildLevelBanner(banner.gameObject(),
                                                 [&dialog] { dialog.StartSelectedDateLevel(); });
  engine::RectTransform& bar = engine::Widgets::CreateElement(screen.gameObject(), "Month bar");
  bar.Place({0.5F, 1}, {0, kGridTop - 6 * kCellPitch - 290}, {1000, 200});
  CalendarNeighbours::Current().BuildProgressBar(bar.gameObject());
  return dialog;
}
