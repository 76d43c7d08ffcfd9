// One play session of a tournament bot, in minutes from the tournament record's start.
#pragma once

struct SessionInterval {
  int StartMinutes = 0;
  int EndMinutes = 0;

  SessionInterval() = default;
  SessionInterval(int startMinutes, int endMinutes) : StartMinutes(startMinutes), EndMinutes(endMinutes) {}

  bool operator==(const SessionInterval&) const = default;
};
