// The kinds of daily task.
#pragma once

#include <cstdint>

// Fixes a number for each kind of daily task, which DailyTaskTemplate keeps among its stored
// fields.
enum class GameTaskType : std::int32_t {
  Tournament = 0,
  TournamentPlace = 1,
  WordWithStartLetter = 2,
  WordWithLetter = 3,
  Word = 4,
  Star = 5,
  WordLength = 6,
  WinDuel = 7,
  WinDuelStreak = 8,
  DuelScoreSum = 9,
  TrnmScoreSum = 10,
  RewardedVideo = 11,
};
