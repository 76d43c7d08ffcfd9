// Tests of assets of the read-only data folder (data/assets/) loaded by key off the main thread.
#include "engine/Assets.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "PathsTestFolder.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Each test writes its files into a temporary data folder, loads them by key through Assets and
// checks status, bytes, error text and log lines. A load returns an operation at once, and its
// result is read after Wait or after polling IsDone. Keys are relative to the assets folder inside
// the data folder.
class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override { Paths::SetDataDir(folder_.Path()); }
  // Runs before folder_ is destroyed, so the data path does not outlive the folder it points to.
  void TearDown() override { Paths::SetDataDir({}); }
  testing::TestFolder folder_;
};

TEST_F(AssetsTest, ALoadSucceedsWithTheFilesBytesByPathOrByNameWithoutExtension) {
  std::string clip;
  // The pattern repeats every 251 bytes, a prime, so a lost or swapped block of a round size such
  // as 4096 would change the content. It also contains zero bytes, which must not cut the data
  // short.
  for (int i = 0; i < 200000; ++i) {
    clip += static_cast<char>(i * 31 % 251);
  }
  folder_.Write("assets/Videos/intro.clip", clip);
  // Shares the beginning of its name with intro.clip. The key "Videos/intro" must match the whole
  // name before the extension, otherwise it would be ambiguous.
  folder_.Write("assets/Videos/intro_long.clip", "other");

  for (const char* key : {"Videos/intro.clip", "Videos/intro"}) {
    SCOPED_TRACE(key);
    AssetOperation operation = Assets::Load(key);
    EXPECT_EQ(operation.Key(), key);
    operation.Wait();
    ASSERT_EQ(operation.Status(), AssetStatus::Succeeded);
    EXPECT_TRUE(operation.IsDone());
    EXPECT_EQ(operation.Progress(), 1.0f);
    EXPECT_EQ(operation.Text(), clip);
    EXPECT_EQ(operation.Data().size(), clip.size());
    EXPECT_TRUE(operation.Error().empty());
  }
}

TEST_F(AssetsTest, ManyRequestsPolledFrameByFrameAllFinishWithTheirOwnData) {
  std::vector<AssetOperation> operations;
  for (int i = 0; i < 40; ++i) {
    folder_.Write("assets/Sprites/s" + std::to_string(i) + ".svg", "<svg id='" + std::to_string(i) + "'/>");
  }
  // All 40 requests are made before the first is polled, so they can be under way together.
  for (int i = 0; i < 40; ++i) {
    operations.push_back(Assets::Load("Sprites/s" + std::to_string(i)));
  }
  bool allDone = false;
  // The limit of 20000 rounds, each sleeping at least 1 ms, turns a load that never ends into a
  // failure after 20 seconds or more.
  for (int frame = 0; frame < 20000 && !allDone; ++frame) {
    // Computed anew in each round: it stays true only if no operation is still pending.
    allDone = true;
    for (const auto& operation : operations) {
      allDone = allDone && operation.IsDone();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(allDone);
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(operations[i].Status(), AssetStatus::Succeeded);
    EXPECT_EQ(operations[i].Text(), "<svg id='" + std::to_string(i) + "'/>");
  }
}

TEST_F(AssetsTest, MissingAmbiguousOrEscapingKeysFailWithALogLine) {
  folder_.Write("assets/Sprites/coin.png", "png");
  folder_.Write("assets/Sprites/coin.svg", "svg");
  // Lies in the data folder beside assets, so the file behind "../outside.txt" does exist and the
  // key is refused for its path alone.
  folder_.Write("outside.txt", "not an asset");
  struct Case {
    const char* key;
    const char* reason;
  };
  // "Sprites" names a folder, which does not count as an asset. "Sprites/coin" fits both coin.png
  // and coin.svg and fails instead of picking one.
  for (const Case& c :
       {Case{"Sprites/gem", "no such asset"}, Case{"Missing/Folder/gem", "no such asset"},
        Case{"Sprites/coin", "matches 2 files"}, Case{"../outside.txt", "leaves the assets folder"},
        Case{"Sprites", "no such asset"}}) {
    SCOPED_TRACE(c.key);
    // Made anew for each key and before the load starts, so the line found belongs to this case.
    LogCapture capture;
    AssetOperation operation = Assets::Load(c.key);
    operation.Wait();
    EXPECT_EQ(operation.Status(), AssetStatus::Failed);
    EXPECT_TRUE(operation.IsDone());
    EXPECT_TRUE(operation.Data().empty());
    EXPECT_NE(operation.Error().find(c.reason), std::string::npos) << operation.Error();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, std::string("asset \"") + c.key + "\" failed"));
  }
}

TEST_F(AssetsTest, JsonOfALoadedAssetOrEmptyWithALogLine) {
  folder_.Write("assets/Config/ads.json", R"({"banner": true})");
  folder_.Write("assets/Config/broken.json", R"({"banner": )");
  AssetOperation good = Assets::Load("Config/ads");
  AssetOperation broken = Assets::Load("Config/broken.json");
  good.Wait();
  broken.Wait();
  auto json = good.Json();
  ASSERT_TRUE(json);
  EXPECT_EQ((*json)["banner"], true);

  // Capturing starts after both loads are done, so the line about malformed JSON must come from
  // the Json call itself.
  LogCapture capture;
  EXPECT_FALSE(broken.Json());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "\"Config/broken.json\" is malformed JSON"));
}

TEST(AssetOperationTest, ADefaultOperationStandsForNoRequest) {
  AssetOperation none;
  EXPECT_EQ(none.Status(), AssetStatus::None);
  EXPECT_FALSE(none.IsDone());
  EXPECT_EQ(none.Progress(), 0.0f);
  // With no request behind it, Wait has to return instead of blocking.
  none.Wait();
  EXPECT_TRUE(none.Data().empty());
  EXPECT_TRUE(none.Key().empty());
}

}  // namespace
}  // namespace engine
