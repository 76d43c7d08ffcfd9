// The clip cache: the sound list of the data folder, preloading, missing files, folder scans and the shipped
// sounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PathsTestFolder.h"
#include "engine/Scenario.h"
#include "shell/AudioStreamCache.h"

namespace {

// Fills a temporary data folder with a sound list and small sound files, adds the cache component
// to a scene object and steps one frame, in which the listed sounds are loaded. Clips are then
// looked up by name through the static Get, which answers from the cache made last, or by position
// in that cache. The last test leaves the data folder setting alone and checks the shipped sounds.
// The constant is just the start of a wave file, with no samples, and it stands in for the other
// formats too.
constexpr std::string_view kWav = "RIFF....WAVEfmt ";

class AudioStreamCacheTest : public ::testing::Test {
 protected:
  AudioStreamCacheTest() { engine::Paths::SetDataDir(folder_.Path()); }
  // The setting is cleared before the temporary folder goes, and the test without this fixture
  // relies on it being clear.
  ~AudioStreamCacheTest() override { engine::Paths::SetDataDir({}); }

  void WriteSound(const std::string& file) { folder_.Write("files/sounds/" + file, kWav); }
  void WriteList(std::string_view json) { folder_.Write("files/sounds.json", json); }

  // A cache made on a scene object, after its first frame.
  AudioStreamCache& Made(bool cache = true) {
    auto& made = engine::GameObject::Create("Sounds").AddComponent<AudioStreamCache>();
    // Set before the first step, because that is the frame in which preloading happens; afterwards
    // it would be too late to prevent it.
    made.SetCache(cache);
    run_.Step();
    return made;
  }

  engine::LogCapture quiet_;  // the cache logs every step it takes
  engine::testing::TestFolder folder_;
  engine::Scenario run_;
};

TEST_F(AudioStreamCacheTest, TheListedSoundsArePreloadedAndFoundByName) {
  WriteSound("click.wav");
  WriteSound("coin.mp3");
  // Type goes with the extension: 20 for wav, 13 for mp3 and, in the folder scan below, 14 for
  // ogg.
  WriteList(R"([{"name":"click","Ext":"wav","Type":20,"Caching":true},
                {"name":"coin","Ext":"mp3","Type":13,"Caching":false,"BuiltInFile":true}])");
  AudioStreamCache& cache = Made();

  ASSERT_EQ(cache.InfoList().size(), 2u);
  AudioStreamCache::Clip* click = AudioStreamCache::Get("click");
  ASSERT_NE(click, nullptr);
  EXPECT_TRUE(click->IsCashed());
  EXPECT_EQ(click->Cache->Name(), "click");
  // The index gives the kept clip of the entry at that place. It is null both for an entry that is
  // not kept and for an index past the end.
  EXPECT_EQ(cache[0], click->Cache);
  AudioStreamCache::Clip* coin = AudioStreamCache::Get("coin");
  EXPECT_FALSE(coin->BuiltInFile) << "not read from the list";
  EXPECT_FALSE(coin->IsCashed()) << "loaded but not kept";
  EXPECT_EQ(cache[1], nullptr);
  EXPECT_EQ(cache[5], nullptr);

  std::vector<std::string> given;
  // The callback runs inside GetFile, as no step follows before the check. An entry that is not
  // kept can still hand out its clip this way.
  coin->GetFile([&given](std::shared_ptr<const engine::AudioClip> clip) { given.push_back(clip->Name()); });
  EXPECT_EQ(given, (std::vector<std::string>{"coin"}));
  EXPECT_EQ(AudioStreamCache::Get("drum"), nullptr);
}

TEST_F(AudioStreamCacheTest, AMissingSoundFileIsLoggedAndLeavesItsEntrySilent) {
  // The 7 is valid JSON but no object, so it must be skipped without losing the entry before it.
  WriteList(R"([{"name":"gone","Ext":"wav","Type":20,"Caching":true}, 7])");
  engine::LogCapture log;
  AudioStreamCache& cache = Made();
  ASSERT_EQ(cache.InfoList().size(), 1u) << "an entry that is no record is skipped";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be read"));

  bool called = false;
  // The callback does not run for a missing file, so a caller must not count on it to learn of the
  // failure.
  AudioStreamCache::Get("gone")->GetFile([&called](auto) { called = true; });
  EXPECT_FALSE(called);
  EXPECT_FALSE(AudioStreamCache::Get("gone")->IsCashed());
}

TEST_F(AudioStreamCacheTest, WithoutAListOrWithoutPreloadingNothingIsLoaded) {
  {
    engine::LogCapture log;
    EXPECT_TRUE(Made().InfoList().empty());
    EXPECT_FALSE(log.Lines().empty());
  }
  WriteSound("click.wav");
  WriteList(R"([{"name":"click","Ext":"wav","Type":20,"Caching":true}])");
  // The cache from the block above still has its scene object, so two exist now and Get has to
  // choose.
  AudioStreamCache& lazy = Made(false);
  ASSERT_NE(AudioStreamCache::Get("click"), nullptr) << "the last made cache is the live one";
  // The same address, not just an equal clip: Get points into the cache's own list, so a change
  // made through it shows there.
  EXPECT_EQ(&lazy.InfoList().front(), AudioStreamCache::Get("click"));
  EXPECT_FALSE(AudioStreamCache::Get("click")->IsCashed());
}

TEST_F(AudioStreamCacheTest, AFolderScanListsMp3ThenWavThenOggFilesByName) {
  for (const char* file : {"b.wav", "click.mp3", "a.wav", "c.ogg", "notes.txt"}) {
    WriteSound(file);
  }
  // The list starts empty, so the four entries found below can come from the scan alone.
  WriteList("[]");
  AudioStreamCache& cache = Made();
  cache.SetCache(false);
  cache.Listen();
  struct Entry {
    std::string name;
    std::string ext;
    int type;
  };
  std::vector<Entry> found;
  for (const AudioStreamCache::Clip& clip : cache.InfoList()) {
    found.push_back({clip.name, clip.Ext, clip.Type});
    EXPECT_TRUE(clip.Caching) << "dynamic caching keeps scanned clips";
  }
  ASSERT_EQ(found.size(), 4u);
  // The order goes by format first and by name within a format: a.wav comes before b.wav although
  // it was written later, and notes.txt is left out.
  const Entry expected[] = {{"click", "mp3", 13}, {"a", "wav", 20}, {"b", "wav", 20}, {"c", "ogg", 14}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(found[i].name, expected[i].name);
    EXPECT_EQ(found[i].ext, expected[i].ext);
    EXPECT_EQ(found[i].type, expected[i].type);
  }
}

TEST_F(AudioStreamCacheTest, ClearingDropsReloadableClipsAndKeepsBuiltInOnes) {
  WriteSound("click.wav");
  folder_.Write("resources/Sounds/chime.ogg", kWav);
  WriteList(R"([{"name":"click","Ext":"wav","Type":20,"Caching":true}])");
  AudioStreamCache& cache = Made();
  cache.LoadListBuiltIn();
  ASSERT_EQ(cache.InfoListBuiltIn().size(), 1u);
  // A copy of the entry, unlike click below, which points to the entry in the cache's list.
  AudioStreamCache::Clip builtIn = cache.InfoListBuiltIn().front();
  EXPECT_EQ(builtIn.name, "chime");
  EXPECT_TRUE(builtIn.BuiltInFile);

  // Nothing is dropped, since the flag BuiltInFile marks a clip that has no file entry to be read
  // from again.
  builtIn.ClearCash();
  EXPECT_TRUE(builtIn.IsCashed());
  AudioStreamCache::Clip* click = AudioStreamCache::Get("click");
  click->ClearCash();
  EXPECT_FALSE(click->IsCashed());
  // Called without a callback, just to load; the entry has Caching set, so the clip is kept again.
  click->GetFile();
  EXPECT_TRUE(click->IsCashed()) << "a file entry reads its file again";
}

TEST(ShippedSoundsTest, EveryListedSoundOfTheDataFolderLoadsAsAWaveFile) {
  engine::Scenario run;
  engine::LogCapture log;
  auto& cache = engine::GameObject::Create("Sounds").AddComponent<AudioStreamCache>();
  run.Step();
  ASSERT_GE(cache.InfoList().size(), 5u);
  for (const AudioStreamCache::Clip& clip : cache.InfoList()) {
    ASSERT_TRUE(clip.IsCashed()) << clip.name;
    const engine::Bytes& bytes = clip.Cache->Data();
    // The usual wave header takes 44 bytes, so a longer file has something after it. RIFF stands
    // in bytes 0 to 3 and WAVE in bytes 8 to 11, with the size between them.
    ASSERT_GT(bytes.size(), 44u) << clip.name;
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF") << clip.name;
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 12), "WAVE") << clip.name;
  }
  EXPECT_NE(AudioStreamCache::Get("click"), nullptr);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

}  // namespace
