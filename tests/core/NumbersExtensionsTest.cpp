// The boxed-number tests and the positional writer the user id is made with.
#include "core/NumbersExtensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>

#include "core/QV/DataManager.h"

namespace {

// Checks how a boxed value is sorted into integer, decimal or neither, and how a number is written
// with a given set of digits. The set's length is the base and a character's place in it is its
// digit value. The enum is among the boxed types because it must not count as an integer, although
// it is stored as one.
enum class Kind { A };
using Boxed = std::variant<std::monostate, std::int32_t, std::uint64_t, std::int16_t, float, double, bool,
                           char, std::string, Kind>;

TEST(NumbersExtensionsTest, OnlyIntegerTypesAreIntegersAndOnlyRealsAreDecimals) {
  struct Case {
    Boxed value;
    bool integer;
    bool decimal;
  };
  for (const Case& c :
       {Case{std::monostate{}, false, false}, Case{std::int32_t{3}, true, false},
        Case{std::uint64_t{3}, true, false}, Case{std::int16_t{-3}, true, false}, Case{1.5F, false, true},
        Case{2.5, false, true}, Case{true, false, false}, Case{'x', false, false},
        Case{std::string("3"), false, false}, Case{Kind::A, false, false}}) {
    // The index of the held type tells which case failed.
    EXPECT_EQ(NumbersExtensions::IsIntegerNumber(c.value), c.integer) << c.value.index();
    EXPECT_EQ(NumbersExtensions::IsDecimalNumber(c.value), c.decimal) << c.value.index();
  }
}

TEST(NumbersExtensionsTest, NumbersAreWrittenMostSignificantDigitFirstWithoutFill) {
  // Zero gives the first digit of the set and not an empty text.
  EXPECT_EQ(NumbersExtensions::ToNumberSystemString(0, "01"), "0");
  // 6 is 4 + 2, so the digits are 1, 1, 0, without leading zeros.
  EXPECT_EQ(NumbersExtensions::ToNumberSystemString(6, "01"), "110");
  EXPECT_EQ(NumbersExtensions::ToNumberSystemString(255, "0123456789abcdef"), "ff");
  const std::string_view sixty = QV::DataManager::UserIDCharsSet;
  ASSERT_EQ(sixty.size(), 60u);
  // 61 is 1 * 60 + 1, so the digit of value 1 stands twice. This holds only in base 60, hence the
  // size check before it.
  EXPECT_EQ(NumbersExtensions::ToNumberSystemString(61, sixty), std::string(2, sixty[1]));
  EXPECT_EQ(NumbersExtensions::ToNumberSystemString(INT64_MAX, "0123456789"), "9223372036854775807");
  // A negative number and an empty digit set are refused with an exception and yield no text.
  EXPECT_THROW(NumbersExtensions::ToNumberSystemString(-1, "01"), std::out_of_range);
  EXPECT_THROW(NumbersExtensions::ToNumberSystemString(5, ""), std::out_of_range);
}

}  // namespace
