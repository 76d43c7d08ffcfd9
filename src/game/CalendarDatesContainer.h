// The calendar's week header: the seven week-day labels, in column order.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Text.h"

class CalendarDatesContainer : public engine::Component {
 public:
  void Setup(const std::vector<engine::Text*>& weekLetters);

  // Label i shows character i of `letters`; labels past its end keep their text and false is returned.
  bool ShowLetters(std::u16string_view letters);

 private:
  std::vector<engine::Handle<engine::Text>> _weekLetters;
};
