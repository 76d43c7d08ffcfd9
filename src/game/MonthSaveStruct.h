// A calendar month (year and month number), as the calendar stores the month it opened.
#pragma once

#include <string>
#include <tuple>

#include "engine/JsonFields.h"
#include "lang/DateTime.h"

struct MonthSaveStruct {
  int Month = 1;
  int Year = 1;

  MonthSaveStruct() = default;
  MonthSaveStruct(int year, int month) : Month(month), Year(year) {}
  // The month of `date`.
  static MonthSaveStruct Of(lang::DateTime date) { return {date.Year(), date.Month()}; }

  // The month of the first day of this month plus `months`.
  MonthSaveStruct AddMonths(int months) const;
  // The first day of the month at 00:00.
  lang::DateTime ToDateTime() const;
  // "{Year}_{Month}" without leading zeros, e.g. 2026_12.
  std::string ToString() const;

  friend bool operator==(const MonthSaveStruct&, const MonthSaveStruct&) = default;
  // Earlier months order first.
  friend bool operator<(const MonthSaveStruct& a, const MonthSaveStruct& b) {
    return std::tie(a.Year, a.Month) < std::tie(b.Year, b.Month);
  }

  static constexpr auto Fields() {
    return std::tuple{engine::Field("Year", &MonthSaveStruct::Year),
                      engine::Field("Month", &MonthSaveStruct::Month)};
  }
};
