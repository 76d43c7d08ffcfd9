// The catalogue's enumerations and their lower-case parameter texts.
#pragma once

#include <string>

namespace Orvalle::BiAnalytics {

enum class MonetizationTypes { Free = 0, Rewarded = 1, Iap = 2 };

enum class CurrencyTypes {
  Coins = 0,
  HintOpenFirstLetter = 1,
  HintOpenSeveralLetters = 2,
  HintOpenAnyLetter = 3,
  WheelSpin = 4,
  ElementOfCollection = 5,
  AutoOpener = 6,
  AutoOpenerUnlimited = 7,
  HintMagnet = 8,
  HintCancel = 9,
  HintShuffle = 10,
  HintClear = 11,
  Lives = 12,
  HintExtraSlot = 13
};

enum class SourceTypes {
  Meta = 0,
  Core = 1,
  DailyLevel = 2,
  Event = 3,
  DailyBonus = 4,
  Spins = 5,
  PiggyBank = 6,
  Shop = 7,
  Offers = 8
};

// A value without a member is written as its decimal number.
struct BiEventsEnums {
  static std::string ToString(MonetizationTypes value);
  static std::string ToString(CurrencyTypes value);
  static std::string ToString(SourceTypes value);
};

}  // namespace Orvalle::BiAnalytics
