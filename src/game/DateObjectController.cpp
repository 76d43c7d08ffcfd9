// A day cell's set-up from the stored candies and the day's saved level.
#include "game/DateObjectController.h"

#include <optional>

#include "game/CalendarDialog.h"
#include "shell/DataManager.h"

namespace {

constexpr engine::Color kGrey{0.5F, 0.5F, 0.5F, 1};
constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* target = object.Get()) {
    target->SetActive(shown);
  }
}

void Fill(const engine::Handle<engine::Image>& image, float amount) {
  if (engine::Image* fill = image.Get()) {
    fill->SetFillAmount(amount);
  }
}

// A saved level without words has nothing solved.
float SavedProgress(lang::DateTime date) {
  // Each day's level is stored like a pack level, under an id computed from the date. A day with
  // no saved entry gives 0, the same as a level that was opened but has no word found.
  const std::optional<SavedLevelProgress> progress =
      DataManager::LoadLevelStateProgress(CalendarDialog::GetCalendarPackIdByDate(date));
  return progress ? progress->Fraction() : 0.0F;
}

}  // namespace

// The two state handlers are copied into members, so _currentDateStateHandler, which points at a
// member, stays valid when Setup replaces their contents.
void DateObjectController::Setup(const Parts& parts) {
  dateText = parts.dateText;
  buttonToSelectDate = parts.button;
  _progressBar = parts.progressBar;
  _selectedProgressBar = parts.selectedProgressBar;
  _progressFillImage = parts.progressFillImage;
  _selectedProgressFillImage = parts.selectedProgressFillImage;
  _stateDefault = parts.stateDefault;
  _stateOnComplete = parts.stateOnComplete;
}

// Run this before InitDate when a cell is used again: InitDate adds a click handler without
// clearing older ones, and it neither hides the bars nor brings back a hidden day number.
void DateObjectController::ResetInfo() {
  SetTextColor(kGrey);
  if (engine::Button* button = buttonToSelectDate.Get()) {
    button->OnClick().Clear();
    button->SetInteractable(false);
  }
  _stateDefault.DisableAll();
  _stateOnComplete.DisableAll();
  // InitDate relies on this for a day with no progress, since it picks a handler only for
  // completed and started days.
  _currentDateStateHandler = &_stateDefault;
  Show(_progressBar, false);
  Show(_selectedProgressBar, false);
  if (engine::Text* text = dateText.Get()) {
    text->gameObject().SetActive(true);
  }
  Progress = 0;
}

void DateObjectController::InitDate(CalendarDialog& screen, lang::DateTime date) {
  CurrentDate = date;
  CurrentCandyValue = DataManager::GetDailyCandiesCount(date);
  // Has to be set before DateComplete is asked below, which reads it.
  Progress = SavedProgress(date);
  SetTextColor(kBlack);
  if (engine::Button* button = buttonToSelectDate.Get()) {
    button->SetInteractable(true);
    button->OnClick().Subscribe(screen, [this, &screen] { screen.SelectDate(*this); });
  }
  // With 10 words in the level, 10 found give 1 and the completed look without a day number; 4
  // found give 0.4, which fills and shows both bars; 0 found take neither branch and leave the
  // bars as they were.
  if (DateComplete()) {
    _currentDateStateHandler = &_stateOnComplete;
    if (engine::Text* text = dateText.Get()) {
      text->gameObject().SetActive(false);
    }
  } else if (Progress > 0) {
    _currentDateStateHandler = &_stateDefault;
    Fill(_progressFillImage, Progress);
    Fill(_selectedProgressFillImage, Progress);
    Show(_progressBar, true);
    Show(_selectedProgressBar, true);
  }
  _currentDateStateHandler->DefaultState();
}

void DateObjectController::ShowDeselected() {
  // The bar is filled again from Progress, so a value changed since InitDate shows up here. The
  // choice between the open and the completed state is not made again.
  Fill(_progressFillImage, Progress);
  _currentDateStateHandler->DefaultState();
  SetTextColor(kBlack);
}

void DateObjectController::ShowSelected() {
  Fill(_selectedProgressFillImage, Progress);
  _currentDateStateHandler->Select();
  SetTextColor(kWhite);
}

void DateObjectController::SetTextColor(engine::Color color) {
  if (engine::Text* text = dateText.Get()) {
    text->SetColor(color);
  }
}
