// The two serializers: round trips, the default for text without a value, and the reader's failures.
#include <gtest/gtest.h>

#include <stdexcept>

#include "bianalytics/Utils/Packages/com.orvalle.serialization/Runtime/SerializerEngineJson.h"
#include "bianalytics/Utils/Packages/com.orvalle.serialization/Runtime/SerializerJson.h"

namespace Orvalle::Serialization {
namespace {

// Described twice, once for each serializer: Fields() gives the engine one its capitalised names
// and Ratio, while to_json and from_json give the other lower-case names without Ratio. The
// defaulted comparison covers all three members.
struct Score {
  std::string Name;
  int Points = 0;
  float Ratio = 0;
  bool operator==(const Score&) const = default;
  static constexpr auto Fields() {
    return std::tuple{engine::Field("Name", &Score::Name), engine::Field("Points", &Score::Points),
                      engine::Field("Ratio", &Score::Ratio)};
  }
};

// Ratio is not written, so a score compares equal after a round trip through this form only when
// its Ratio is 0.
void to_json(nlohmann::json& json, const Score& score) {
  json = nlohmann::json{{"name", score.Name}, {"points", score.Points}};
}
// at() throws on a missing key, so both keys are required. Ratio keeps the value it had.
void from_json(const nlohmann::json& json, Score& score) {
  score.Name = json.at("name").get<std::string>();
  score.Points = json.at("points").get<int>();
}

TEST(SerializersTest, SerializerJsonRoundTripsAndGivesTheDefaultForNull) {
  SerializerJson<Score> serializer;
  const Score fallback{"none", -1, 0};
  EXPECT_EQ(serializer.Serialize(Score{"a", 3, 0}), R"({"name":"a","points":3})");
  EXPECT_EQ(serializer.Deserialize(R"({"name":"a","points":3})", fallback), (Score{"a", 3, 0}));
  EXPECT_EQ(serializer.Deserialize("null", fallback), fallback);
  EXPECT_THROW(serializer.Deserialize("{\"name\":", fallback), std::invalid_argument);
  EXPECT_THROW(serializer.Deserialize("", fallback), std::invalid_argument);
  // "[1]" is valid JSON, so parsing succeeds; the failure comes from at("name") on an array and is
  // therefore the library's own exception type.
  EXPECT_THROW(serializer.Deserialize("[1]", fallback), nlohmann::json::exception);

  SerializerJson<std::optional<int>> optional;
  // For an optional, "null" still means the given default, 7, and not an empty optional.
  EXPECT_EQ(optional.Deserialize("null", 7), 7);
  EXPECT_EQ(optional.Deserialize("5", 7), 5);
  SerializerJson<std::vector<int>> list(std::make_shared<JsonSerializerSettings>(JsonSerializerSettings{2}));
  EXPECT_EQ(list.Serialize({1}), "[\n  1\n]");
}

TEST(SerializersTest, SerializerEngineJsonKeepsRecordDefaultsAndGivesTheDefaultForNoValue) {
  SerializerEngineJson<Score> serializer;
  const Score fallback{"none", -1, 0};
  // 0.1f is written as the short text 0.1, not with the extra digits it shows when widened to
  // double.
  EXPECT_EQ(serializer.Serialize(Score{"a", 3, 0.1f}), R"({"Name":"a","Points":3,"Ratio":0.1})");
  // The missing Name takes the record's own initial value "", not the fallback's "none", and the
  // unknown member "Other" is ignored. The fallback counts only when the text holds no value at
  // all.
  EXPECT_EQ(serializer.Deserialize(R"({"Points":4,"Other":1})", fallback), (Score{"", 4, 0}));
  EXPECT_EQ(serializer.Deserialize(serializer.Serialize(Score{"b", 2, 0.3f}), fallback),
            (Score{"b", 2, 0.3f}));
  // Unlike SerializerJson, which throws on an empty text, this one treats it as no value.
  for (const char* none : {"", "  ", "null"}) {
    EXPECT_EQ(serializer.Deserialize(none, fallback), fallback) << none;
  }
  EXPECT_THROW(serializer.Deserialize("{", fallback), std::invalid_argument);
  EXPECT_THROW(serializer.Deserialize("3", fallback), std::invalid_argument);
}

}  // namespace
}  // namespace Orvalle::Serialization
