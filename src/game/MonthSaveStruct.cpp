// Month arithmetic on the first day of the month, so that no day is ever carried into the next month.
#include "game/MonthSaveStruct.h"

MonthSaveStruct MonthSaveStruct::AddMonths(int months) const {
  return Of(ToDateTime().AddMonths(months));
}

lang::DateTime MonthSaveStruct::ToDateTime() const {
  return lang::DateTime(Year, Month, 1);
}

std::string MonthSaveStruct::ToString() const {
  return std::to_string(Year) + "_" + std::to_string(Month);
}
