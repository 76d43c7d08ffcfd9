// The kinds of mediated ads; their numbers and names are part of stored and remote keys, so the analytics
// below the advertising code reads them too.
#pragma once

#include <string_view>

enum class AdType { INTERSTITIAL = 3, BANNER = 4, REWARDED_VIDEO = 128, MREC = 512 };

// The member name ("INTERSTITIAL", ...); "None" for a number that names no type.
constexpr std::string_view EnumName(AdType type) {
  switch (type) {
    case AdType::INTERSTITIAL:
      return "INTERSTITIAL";
    case AdType::BANNER:
      return "BANNER";
    case AdType::REWARDED_VIDEO:
      return "REWARDED_VIDEO";
    case AdType::MREC:
      return "MREC";
  }
  return "None";
}
