// Tests of named resources of the read-only data folder (data/resources/).
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include "PathsTestFolder.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Checks how named resources are loaded, cached and released, using real files in a test folder.
// The data folder setting and the cache are shared by the whole process, so the fixture points the
// first at its own folder and empties the second both before and after each test. The tests then
// rewrite a file after loading it: the old content shows that the cache answered, the new content
// that the disk was read.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Paths::SetDataDir(folder_.Path());
    Resources::ClearCache();
  }
  void TearDown() override {
    Resources::ClearCache();
    Paths::SetDataDir({});
  }
  testing::TestFolder folder_;
};

TEST_F(ResourcesTest, LoadsAJsonRecordByNameOnceUntilTheCacheIsCleared) {
  folder_.Write("resources/GameMode/GameModeSettings.json", R"({"_gameMode": 1})");
  auto first = Resources::Load("GameMode/GameModeSettings");
  ASSERT_TRUE(first);
  EXPECT_EQ((*first)["_gameMode"], 1);

  folder_.Write("resources/GameMode/GameModeSettings.json", R"({"_gameMode": 0})");
  // Compares the pointers, so it demands the same object and not merely equal content.
  EXPECT_EQ(Resources::Load("GameMode/GameModeSettings"), first) << "served from the cache";

  Resources::ClearCache();
  auto reloaded = Resources::Load("GameMode/GameModeSettings");
  ASSERT_TRUE(reloaded);
  EXPECT_EQ((*reloaded)["_gameMode"], 0);
  EXPECT_EQ((*first)["_gameMode"], 1) << "a record handed out stays valid";
}

TEST_F(ResourcesTest, UnloadingUnusedAssetsForgetsOnlyWhatNobodyHolds) {
  folder_.Write("resources/held.json", R"({"v": 1})");
  folder_.Write("resources/dropped.json", R"({"v": 1})");
  folder_.Write("resources/notes.txt", "one");
  auto held = Resources::Load("held");
  // The result is dropped at once, which leaves the cache as the only holder.
  Resources::Load("dropped");
  Resources::LoadText("notes.txt");
  folder_.Write("resources/held.json", R"({"v": 2})");
  folder_.Write("resources/dropped.json", R"({"v": 2})");
  folder_.Write("resources/notes.txt", "two");

  // The two are the dropped record and the text file, so texts are counted along with records.
  EXPECT_EQ(Resources::UnloadUnusedAssets(), 2);
  EXPECT_EQ(Resources::Load("held"), held) << "a held record stays cached";
  EXPECT_EQ((*Resources::Load("dropped"))["v"], 2) << "a released record is read again";
  EXPECT_EQ(*Resources::LoadText("notes.txt"), "two");
}

TEST_F(ResourcesTest, MissingOrMalformedRecordGivesNullAndALogLineAndIsTriedAgain) {
  LogCapture capture;
  EXPECT_FALSE(Resources::Load("QuexvaneKVX"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "\"QuexvaneKVX\" is missing"));
  // One failed load writes exactly one line.
  EXPECT_EQ(capture.Lines().size(), 1u);

  // The object breaks off after the comma, so the file exists but cannot be parsed.
  folder_.Write("resources/QuexvaneKVX.json", R"({"splashDelay": 3,)");
  capture.Clear();
  EXPECT_FALSE(Resources::Load("QuexvaneKVX"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "\"QuexvaneKVX\" is malformed JSON"));

  folder_.Write("resources/QuexvaneKVX.json", R"({"splashDelay": 3})");
  auto record = Resources::Load("QuexvaneKVX");
  ASSERT_TRUE(record) << "a failed load is not cached";
  EXPECT_EQ((*record)["splashDelay"], 3);
}

TEST_F(ResourcesTest, LoadsTextAndBytesByNameWithExtension) {
  folder_.Write("resources/Localization/terms.csv", "Key,ru,en\nok,da,yes\n");
  // The length is explicit because the zero byte in the middle would otherwise end the string
  // after one character.
  folder_.Write("resources/Model/model_v1.bin", std::string("\x01\x00\x02", 3));
  auto text = Resources::LoadText("Localization/terms.csv");
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, "Key,ru,en\nok,da,yes\n");
  // Texts come from the cache as the same object too.
  EXPECT_EQ(Resources::LoadText("Localization/terms.csv"), text);
  auto bytes = Resources::LoadBytes("Model/model_v1.bin");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, (Bytes{1, 0, 2}));

  LogCapture capture;
  EXPECT_FALSE(Resources::LoadText("Localization/terms.tsv"));
  // A name that climbs out of the folder gives null, like a missing file, but is logged as
  // rejected.
  EXPECT_FALSE(Resources::LoadBytes("../outside.bin"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "terms.tsv"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Rejected"));
}

}  // namespace
}  // namespace engine
