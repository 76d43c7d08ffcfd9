// Tests of JSON helpers over nlohmann/json.
#include "engine/Json.h"
#include "engine/JsonFields.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"

namespace engine {
namespace {

// Checks JSON reading and writing at three levels: bounded parsing that returns an empty result
// and a reason instead of throwing, getters that fall back to a default for a single member, and
// records whose Fields() list maps JSON names to struct members in both directions. The records
// follow one rule: a bad value costs only the member it stands in, while malformed text or a
// non-object changes nothing. Reads that log are checked through a LogCapture, which has to exist
// before the read.
enum class Kind { None = 0, Coin = 1, Hint = 7 };

struct Reward {
  Kind Type = Kind::None;
  int Amount = 0;
  // Static, so the list is available without an instance. Each entry pairs the JSON name with a
  // pointer to the member.
  static constexpr auto Fields() {
    return std::tuple{Field("Type", &Reward::Type), Field("Amount", &Reward::Amount)};
  }
};

// Several defaults differ from zero or empty ("none", -1, 1.0, 0.5), so a test can tell a kept
// default from a member that was wrongly cleared.
struct Progress {
  std::string Id = "none";
  int Solved = -1;
  std::int64_t Ticks = 0;
  bool Unlocked = false;
  float Volume = 1.0f;
  double Ratio = 0.5;
  Reward Main;
  std::vector<Reward> Extra;
  std::vector<int> Scores;
  // The order here is the order of the written text and of the names in warnings. A member left
  // out of this list is neither written nor read.
  static constexpr auto Fields() {
    return std::tuple{Field("Id", &Progress::Id),         Field("Solved", &Progress::Solved),
                      Field("Ticks", &Progress::Ticks),   Field("Unlocked", &Progress::Unlocked),
                      Field("Volume", &Progress::Volume), Field("Ratio", &Progress::Ratio),
                      Field("Main", &Progress::Main),     Field("Extra", &Progress::Extra),
                      Field("Scores", &Progress::Scores)};
  }
};

TEST(JsonTest, ParseNeverThrowsAndReportsWhyTextIsMalformed) {
  std::string error;
  EXPECT_FALSE(ParseJson("{\"a\": 1,", &error));
  EXPECT_FALSE(error.empty());
  // An empty text is malformed too, and the error argument may be omitted.
  EXPECT_FALSE(ParseJson(""));
  EXPECT_FALSE(ParseOrderedJson("[1, 2"));
  auto ok = ParseJson("{\"a\": [1, 2]}");
  ASSERT_TRUE(ok);
  EXPECT_EQ((*ok)["a"][1], 2);
}

// Nested(3) gives "[[[]]]": each level is one array, with nothing in the innermost.
std::string Nested(int depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

// ObjectOfKeys(2) gives {"k0":0,"k1":0}. The object counts as a value itself, so 9,999 keys make
// exactly the 10,000 values that are still accepted.
std::string ObjectOfKeys(int count) {
  std::string text = "{";
  for (int i = 0; i < count; ++i) {
    text += (i == 0 ? "\"k" : ",\"k") + std::to_string(i) + "\":0";
  }
  return text + "}";
}

TEST(JsonTest, DocumentsBeyondTheDepthValueAndSizeBoundsAreRefusedWithTheReason) {
  struct Case {
    const char* name;
    std::string text;
    bool ordered;
    const char* reason;  // empty when the document is read
  };
  // The cases sit on both sides of each bound. 300,000 keys break the value bound as well, but the
  // text is over 2 million bytes long, and the size is what gets reported. 17 MiB is 17,825,792
  // bytes, just over the limit for unordered text.
  const std::vector<Case> cases = {
      {"64 levels", Nested(64), false, ""},
      {"65 levels", Nested(65), false, "nests deeper than 64"},
      {"100000 levels", Nested(100'000), false, "nests deeper than 64"},
      {"100000 levels, ordered", Nested(100'000), true, "nests deeper than 64"},
      {"deep inside an object", "{\"a\":" + Nested(70) + "}", false, "nests deeper than 64"},
      {"10000 ordered keys", ObjectOfKeys(9'999), true, ""},
      {"20000 ordered keys", ObjectOfKeys(20'000), true, "more than 10000 values"},
      {"300000 ordered keys", ObjectOfKeys(300'000), true, "more than 1048576"},
      {"17 MiB", "\"" + std::string(17u << 20, 'a') + "\"", false, "more than 16777216"},
  };
  for (const Case& c : cases) {
    std::string error;
    const bool read =
        c.ordered ? ParseOrderedJson(c.text, &error).has_value() : ParseJson(c.text, &error).has_value();
    // An empty reason stands for a document that must be read.
    EXPECT_EQ(read, std::string(c.reason).empty()) << c.name;
    // Searching for an empty reason succeeds in any text, so this line only tests the refused
    // documents.
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
  std::string error;
  // The caller can set tighter bounds. Twenty keys make 21 values in about 150 bytes, so the value
  // bound of 10 is hit and not the size bound of 1000.
  EXPECT_FALSE(ParseJson(ObjectOfKeys(20), &error, {.maxBytes = 1000, .maxDepth = 64, .maxValues = 10}));
  EXPECT_NE(error.find("more than 10 values"), std::string::npos) << error;
}

TEST(JsonTest, TypedGettersFallBackOnMissingWrongTypedOrOutOfRangeMembers) {
  auto json = *ParseJson(R"({"n": 5, "big": 5000000000, "neg": -1, "f": 2.5, "s": "text", "b": true,
                              "kind": 7, "reward": {"Type": 1, "Amount": 3}})");
  EXPECT_EQ(JsonGet(json, "n", 0), 5);
  // The fallback 9 appears nowhere in the document, so getting it back proves that nothing was
  // read.
  EXPECT_EQ(JsonGet(json, "missing", 9), 9);
  EXPECT_EQ(JsonGet(json, "s", 9), 9);
  EXPECT_EQ(JsonGet(json, "f", 9), 9) << "a real is no integer";
  EXPECT_EQ(JsonGet(json, "big", 9), 9) << "beyond 32 bits";
  EXPECT_EQ(JsonGet<std::int64_t>(json, "big", 9), 5000000000);
  // A negative number gives the fallback instead of wrapping round to a large unsigned one.
  EXPECT_EQ(JsonGet<unsigned>(json, "neg", 9u), 9u);
  EXPECT_EQ(JsonGet(json, "f", 0.0), 2.5);
  EXPECT_EQ(JsonGet(json, "n", 0.0f), 5.0f) << "an integer is a fine real";
  EXPECT_EQ(JsonGet(json, "s", ""), "text");
  EXPECT_EQ(JsonGet(json, "n", "fallback"), "fallback");
  EXPECT_TRUE(JsonGet(json, "b", false));
  EXPECT_FALSE(JsonGet(json, "n", false)) << "an integer is no boolean";
  // Enums are read by number: 7 is Hint.
  EXPECT_EQ(JsonGet(json, "kind", Kind::None), Kind::Hint);
  EXPECT_EQ(JsonGet(json, "reward", Reward{}).Amount, 3);
  EXPECT_EQ(JsonGet(nlohmann::json::array(), "n", 4), 4) << "not an object";
}

TEST(JsonFieldsTest, WritesMembersInDeclaredOrderAndReadsThemBack) {
  Progress out;
  out.Id = "pack_3";
  out.Solved = 12;
  out.Ticks = 638400000000000000;
  out.Unlocked = true;
  // Must come out as 0.1, not as the longer digits that the float has once widened to double.
  out.Volume = 0.1f;
  out.Ratio = 0.1;
  out.Main = {Kind::Coin, 50};
  out.Extra = {{Kind::Hint, 1}, {Kind::Coin, 2}};
  out.Scores = {3, 1, 2};

  std::string text = ToJsonText(out);
  EXPECT_EQ(
      text,
      R"({"Id":"pack_3","Solved":12,"Ticks":638400000000000000,"Unlocked":true,"Volume":0.1,"Ratio":0.1,)"
      R"("Main":{"Type":1,"Amount":50},"Extra":[{"Type":7,"Amount":1},{"Type":1,"Amount":2}],)"
      R"("Scores":[3,1,2]})");

  // A fresh record, so each value checked below must have come from the text.
  Progress in;
  ASSERT_TRUE(FromJsonText(text, in));
  EXPECT_EQ(in.Id, "pack_3");
  EXPECT_EQ(in.Solved, 12);
  EXPECT_EQ(in.Ticks, 638400000000000000);
  EXPECT_TRUE(in.Unlocked);
  EXPECT_EQ(in.Volume, 0.1f);
  EXPECT_EQ(in.Ratio, 0.1);
  EXPECT_EQ(in.Main.Type, Kind::Coin);
  EXPECT_EQ(in.Main.Amount, 50);
  ASSERT_EQ(in.Extra.size(), 2u);
  EXPECT_EQ(in.Extra[0].Type, Kind::Hint);
  EXPECT_EQ(in.Extra[1].Amount, 2);
  EXPECT_EQ(in.Scores, (std::vector<int>{3, 1, 2}));
}

TEST(JsonFieldsTest, FloatsAndDoublesRoundTripExactly) {
  struct Reals {
    float F = 0;
    double D = 0;
    static constexpr auto Fields() { return std::tuple{Field("F", &Reals::F), Field("D", &Reals::D)}; }
  };
  // Chosen at the edges of both types: the largest and the smallest positive values, thirds that
  // have no finite binary form, and 2^24 + 1 and 2^53 + 1, which the literals already round to a
  // neighbour.
  const std::vector<std::pair<float, double>> cases = {
      {0.1f, 0.1},
      {1.0f / 3.0f, 1.0 / 3.0},
      {16777217.0f, 9007199254740993.0},
      {std::numeric_limits<float>::max(), std::numeric_limits<double>::max()},
      {std::numeric_limits<float>::denorm_min(), std::numeric_limits<double>::denorm_min()},
      {-2.5e-7f, -1e-300},
      {3.4028e38f, 123456789.123456789},
  };
  for (const auto& [f, d] : cases) {
    Reals in;
    ASSERT_TRUE(FromJsonText(ToJsonText(Reals{f, d}), in));
    // Compared exactly, since a tolerant comparison would hide a lost last digit.
    EXPECT_EQ(in.F, f) << ToJsonText(Reals{f, d});
    EXPECT_EQ(in.D, d) << ToJsonText(Reals{f, d});
  }
  EXPECT_EQ(ToJsonText(Reals{0.3f, 0.3}), R"({"F":0.3,"D":0.3})");
}

TEST(JsonFieldsTest, CharactersAreCodeUnitsAndAbsentValuesAreNull) {
  // Word has a default and Count has none, so reading null into Word must clear it, while reading
  // 0 into Count must set it.
  struct Cell {
    char16_t Char = u'?';
    std::optional<std::string> Word = "kept";
    std::optional<int> Count;
    static constexpr auto Fields() {
      return std::tuple{Field("Char", &Cell::Char), Field("Word", &Cell::Word), Field("Count", &Cell::Count)};
    }
  };
  // The character is written as its number: hexadecimal 0436 is 1078, and D83D below is 55357.
  EXPECT_EQ(ToJsonText(Cell{u'\u0436', std::nullopt, 3}), R"({"Char":1078,"Word":null,"Count":3})");
  EXPECT_EQ(ToJsonText(Cell{u'\xD83D', "", std::nullopt}), R"({"Char":55357,"Word":"","Count":null})")
      << "half of a surrogate pair survives; an empty text is not absent";

  Cell in;
  ASSERT_TRUE(FromJsonText(ToJsonText(Cell{u'\xD83D', std::nullopt, 0}), in));
  EXPECT_EQ(in.Char, u'\xD83D');
  EXPECT_EQ(in.Word, std::nullopt);
  EXPECT_EQ(in.Count, 0);

  Cell wrong;
  LogCapture capture;
  // 65536 is one more than 16 bits can hold. The read still succeeds, with all three members left
  // at their defaults.
  ASSERT_TRUE(FromJsonText(R"({"Char": 65536, "Word": 5, "Count": "3"})", wrong));
  EXPECT_EQ(wrong.Char, u'?') << "beyond 16 bits";
  EXPECT_EQ(wrong.Word, "kept");
  EXPECT_EQ(wrong.Count, std::nullopt);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Char, Word, Count"));
}

TEST(JsonFieldsTest, MissingMembersKeepDefaultsAndUnknownOnesAreSkipped) {
  Progress in;
  LogCapture capture;
  ASSERT_TRUE(
      FromJsonText(R"({"Solved": 4, "Unknown": {"deep": [1]}, "Main": {"Amount": 9, "Other": 1}})", in));
  EXPECT_EQ(in.Solved, 4);
  EXPECT_EQ(in.Id, "none");
  EXPECT_EQ(in.Volume, 1.0f);
  // The nested record is merged member by member: Amount is read while Type keeps its default.
  EXPECT_EQ(in.Main.Type, Kind::None);
  EXPECT_EQ(in.Main.Amount, 9);
  // Missing and unknown members are no fault and log nothing, unlike members of the wrong type.
  EXPECT_TRUE(capture.Lines().empty());
}

TEST(JsonFieldsTest, WrongTypedMembersKeepDefaultsAndAreNamedInOneWarning) {
  Progress in;
  LogCapture capture;
  // Returns true although nine entries are unusable: only malformed text or a non-object makes the
  // read fail.
  ASSERT_TRUE(FromJsonText(R"({"Id": 5, "Solved": "7", "Unlocked": 1, "Volume": "loud", "Ratio": null,
                               "Main": {"Type": "Coin", "Amount": 2}, "Extra": [{"Amount": 1}, 3, {"Amount": 2}],
                               "Scores": {"a": 1}, "Ticks": 1.5})",
                           in));
  EXPECT_EQ(in.Id, "none");
  EXPECT_EQ(in.Solved, -1);
  EXPECT_FALSE(in.Unlocked);
  EXPECT_EQ(in.Volume, 1.0f);
  EXPECT_EQ(in.Ratio, 0.5);
  EXPECT_EQ(in.Ticks, 0);
  EXPECT_EQ(in.Main.Type, Kind::None);
  EXPECT_EQ(in.Main.Amount, 2);
  ASSERT_EQ(in.Extra.size(), 2u) << "the item of another type is dropped, the others kept";
  // The third item moves up to index 1 once the bare 3 is dropped, whereas the warning below says
  // Extra[1] for the position in the text.
  EXPECT_EQ(in.Extra[1].Amount, 2);
  EXPECT_TRUE(in.Scores.empty());
  ASSERT_EQ(capture.Lines().size(), 1u);
  // The names follow the order of Fields(), not of the text: Ticks comes last in the text but
  // third here. Nested members carry their path.
  EXPECT_TRUE(capture.Contains(LogLevel::Warning,
                               "Id, Solved, Ticks, Unlocked, Volume, Ratio, Main.Type, "
                               "Extra[1], Scores"));
}

TEST(JsonFieldsTest, MalformedOrNonObjectTextLeavesTheRecordUntouched) {
  Progress in;
  in.Solved = 3;
  LogCapture capture;
  // The cut-off text already holds a complete Solved of 4, so the 3 surviving below shows that
  // nothing is stored before the whole text has parsed.
  EXPECT_FALSE(FromJsonText("{\"Solved\": 4", in));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Malformed JSON record"));
  // Well-formed JSON of the wrong kind gives a warning, where malformed text gives an error.
  EXPECT_FALSE(FromJsonText("[1]", in));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "expected an object but got array"));
  EXPECT_EQ(in.Solved, 3);
}

TEST(JsonFieldsTest, ReadsFromEitherJsonFlavour) {
  Reward in;
  // The library turns a list of name and value pairs into an object.
  ASSERT_TRUE(FromJson(nlohmann::json{{"Amount", 4}}, in));
  EXPECT_EQ(in.Amount, 4);
  // Reads into the same record, so both members must replace what it held before.
  ASSERT_TRUE(FromJson(ToJson(Reward{Kind::Hint, 6}), in));
  EXPECT_EQ(in.Type, Kind::Hint);
  EXPECT_EQ(in.Amount, 6);
}

}  // namespace
}  // namespace engine
