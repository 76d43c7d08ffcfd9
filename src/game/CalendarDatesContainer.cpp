// The week header's labels, one character each, counted in UTF-16 units as the translations index them.
#include "game/CalendarDatesContainer.h"

#include "lang/Utf.h"

void CalendarDatesContainer::Setup(const std::vector<engine::Text*>& weekLetters) {
  _weekLetters.assign(weekLetters.begin(), weekLetters.end());
}

bool CalendarDatesContainer::ShowLetters(std::u16string_view letters) {
  for (std::size_t i = 0; i < _weekLetters.size(); ++i) {
    if (i >= letters.size()) {
      return false;
    }
    if (engine::Text* label = _weekLetters[i].Get()) {
      label->SetText(lang::Utf::ToUtf8(letters.substr(i, 1)));
    }
  }
  return true;
}
