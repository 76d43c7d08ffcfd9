// The parameter texts of the catalogue's enumeration members.
#include "bianalytics/Events/BiEventsEnums.h"

#include <array>
#include <string_view>

namespace Orvalle::BiAnalytics {
namespace {

// Turns enum members into their parameter texts by position. Each ToString overload passes its own
// table to this template, which uses the member's number as the index, so a table must keep the
// order of its enum. For example, CurrencyTypes::Lives is 12 and picks the thirteenth entry,
// "lives". A number outside the table comes back as decimal text, so a value cast from 3 to
// MonetizationTypes gives "3".
template <class Enum, std::size_t N>
std::string Text(Enum value, const std::array<std::string_view, N>& names) {
  const auto index = static_cast<int>(value);
  if (index >= 0 && static_cast<std::size_t>(index) < N) {
    return std::string(names[static_cast<std::size_t>(index)]);
  }
  return std::to_string(index);
}

}  // namespace

std::string BiEventsEnums::ToString(MonetizationTypes value) {
  static constexpr std::array<std::string_view, 3> kNames = {"free", "rewarded", "iap"};
  return Text(value, kNames);
}

std::string BiEventsEnums::ToString(CurrencyTypes value) {
  // The size is written out, so a surplus entry fails to compile, but a missing one leaves an
  // empty text at the end. Change the count, the table and the enum together; an entry inserted
  // midway shifts the texts after it.
  static constexpr std::array<std::string_view, 14> kNames = {"coins",
                                                              "hint_open_first_letter",
                                                              "hint_open_several_letters",
                                                              "hint_open_any_letter",
                                                              "wheel_spin",
                                                              "element_of_collection",
                                                              "auto_opener",
                                                              "auto_opener_unlimited",
                                                              "hint_magnet",
                                                              "hint_cancel",
                                                              "hint_shuffle",
                                                              "hint_clear",
                                                              "lives",
                                                              "hint_extra_slot"};
  return Text(value, kNames);
}

std::string BiEventsEnums::ToString(SourceTypes value) {
  static constexpr std::array<std::string_view, 9> kNames = {
      "meta", "core", "daily_level", "event", "daily_bonus", "spins", "piggy_bank", "shop", "offers"};
  return Text(value, kNames);
}

}  // namespace Orvalle::BiAnalytics
