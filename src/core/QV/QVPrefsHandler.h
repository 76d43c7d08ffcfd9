// The first start date of the install, stored once before the splash screen.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "lang/DateTime.h"

class QVPrefsHandler : public engine::Component {
 public:
  static constexpr std::string_view FIRST_START_DATE_KEY = "FIRST_START_DATE_KEY";

  // Start-up hook before the splash screen.
  static void StartRegister();
  // Stores UTC now as the first start date unless one is stored.
  static void SaveFirstStartDate();
  // The stored ticks as a date-time of unspecified kind; 0001-01-01 when none is stored.
  static lang::DateTime FirstStartDate();
  static void SetFirstStartDate(lang::DateTime date);
};
