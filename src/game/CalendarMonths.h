// The months of the calendar and the look of each: its name and its colour.
#pragma once

#include <string>

#include "engine/Color.h"

enum class Months {
  JANUARY = 1,
  FEBRUARY = 2,
  MARCH = 3,
  APRIL = 4,
  MAY = 5,
  JUNE = 6,
  JULY = 7,
  AUGUST = 8,
  SEPTEMBER = 9,
  OCTOBER = 10,
  NOVEMBER = 11,
  DECEMBER = 12
};

// The member's name, e.g. "DECEMBER"; the month terms are "MONTH_" + this.
std::string MonthName(Months month);

struct MonthParameters {
  Months MonthEnum = Months::JANUARY;
  engine::Color MonthColor;
};
