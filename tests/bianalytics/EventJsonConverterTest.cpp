// The event record's text form: escapes, non-ASCII as \u escapes, integer limits, shortest reals, order.
#include "bianalytics/Records/EventJsonConverter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Orvalle::BiAnalytics {
namespace {

TEST(EventJsonConverterTest, ValuesAreWrittenByTheWriterRules) {
  struct Case {
    BiValue value;
    const char* text;
  };
  const Case cases[] = {
      {BiValue(), "null"},
      {true, "true"},
      {"say \"hi\"\\\tnow", R"("say \"hi\"\\\tnow")"},
      {"\b\f\n\r", R"("\b\f\n\r")"},
      {"caf\xc3\xa9", R"("caf\u00e9")"},
      {"\xf0\x9f\x98\x80", R"("\ud83d\ude00")"},
      {"\x01\x7f", R"("\u0001\u007f")"},
      {"bad \xff byte", R"("bad \ufffd byte")"},
      {'x', R"("x")"},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
      {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
      {std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
      {0.1f, "0.1"},
      {0.1, "0.1"},
      {1.0 / 3.0, "0.3333333333333333"},
      {-2.5f, "-2.5"},
      {std::nan(""), "null"},
      {BiList{1, "a", BiList{}}, R"([1,"a",[]])"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EventJsonConverter::ConvertDataToJSon(c.value), c.text);
  }
}

// Setting a key again replaces its value but not its place: "zeta" is set to 1 and later to 2, and
// still comes first. Keys are escaped in the same way as values.
TEST(EventJsonConverterTest, DictionariesKeepTheOrderOfFirstInsertion) {
  BiDictionary data;
  data.Set("zeta", 1);
  data.Set("alpha", BiDictionary());
  data.Set("m\xc3\xa9", "v");
  data.Set("zeta", 2);
  EXPECT_EQ(EventJsonConverter::ConvertDataToJSon(data), R"({"zeta":2,"alpha":{},"m\u00e9":"v"})");
}

}  // namespace
}  // namespace Orvalle::BiAnalytics
