// The calendar's neighbours' registry and their logging stand-ins.
#include "game/CalendarNeighbours.h"

#include <string>

#include "core/Console.h"
#include "engine/Button.h"
#include "engine/Localization.h"
#include "engine/RectTransform.h"
#include "engine/Widgets.h"
#include "game/CalendarDialog.h"
#include "game/DateObjectController.h"
#include "game/MonthSaveStruct.h"
#include "lang/NumberText.h"

namespace {

// Stands in for the calendar's reward bar, day banner and advertising: bar and advertising calls
// are only written to the log through Note, while the day banner becomes one real play button.
// BuildLevelBanner makes that button and remembers it, and UpdateLevelBannerView then shows or
// hides it for the newly selected day. An update before the build finds no button and does
// nothing.
void Note(const std::string& text) {
  Debugging::Console::Log("calendar: " + text + " (not built yet)");
}

}  // namespace

void InertCalendarNeighbours::BuildProgressBar(engine::GameObject&) {
  Note("month bar");
}
void InertCalendarNeighbours::InitProgressBarPoints() {
  Note("month bar points");
}
void InertCalendarNeighbours::InitProgressBar(lang::DateTime monthDate) {
  Note("month bar of " + MonthSaveStruct::Of(monthDate).ToString());
}
void InertCalendarNeighbours::ResetProgressBar() {
  Note("month bar reset");
}
void InertCalendarNeighbours::UpdateProgressBar(int collectedCandiesThisMonth, lang::DateTime monthDate) {
  Note("month bar of " + MonthSaveStruct::Of(monthDate).ToString() + " at " +
       std::to_string(collectedCandiesThisMonth) + " candies");
}
void InertCalendarNeighbours::BuildLevelBanner(engine::GameObject& slot,
                                               std::function<void()> startSelectedDateLevel) {
  engine::Button& play = engine::Widgets::CreateButton(slot, "Play", engine::Localization::Translate("play"),
                                                       {.color = engine::palette::kGreen});
  engine::RectTransform::Of(play.gameObject()).Place({0.5F, 0.5F}, {0, 0}, {400, 150});
  // The callback is moved into the handler, so it no longer depends on the caller's copy; the
  // button itself is the subscriber.
  play.OnClick().Subscribe(play, [start = std::move(startSelectedDateLevel)] { start(); });
  play_ = &play.gameObject();
}
void InertCalendarNeighbours::UpdateLevelBannerView(const DateObjectController& selectedLevelDate,
                                                    const MonthParameters&) {
  if (engine::GameObject* play = play_.Get()) {
    // Shown only for today's level while it is not complete. IsFreeGame reads the stored selected
    // day, not the cell passed in, so the day must be stored before this call.
    play->SetActive(!selectedLevelDate.DateComplete() && CalendarDialog::IsFreeGame());
  }
}
void InertCalendarNeighbours::ShowBannerIfPermitted(std::string_view placement, float delay) {
  Note("banner " + std::string(placement) + " after " + lang::NumberText::ToString(delay) + " s");
}
