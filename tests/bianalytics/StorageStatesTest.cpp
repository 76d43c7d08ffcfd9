// The state stores: the settings store with its parse failures, the cache, the guard, the key mapper, the
// single and the nested store.
#include <gtest/gtest.h>

#include <map>

#include "bianalytics/RecordingLogger.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageStatesCached.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageStatesGuarded.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageStatesKeysCache.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageStatesNested.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageStatesPrefs.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageStatesSingle.h"
#include "bianalytics/Utils/Packages/com.orvalle.keyscache/Runtime/KeysCacheConcatenated.h"
#include "engine/Settings.h"

namespace Orvalle::DataStorage {
namespace {

using bianalytics::testing::RecordingLogger;

// An in-memory store that counts its calls.
class MapStates : public IStorageStates<std::string> {
 public:
  // Public so that a test can seed or inspect the map directly without moving the two counters,
  // which count SetState and GetState calls alone.
  std::map<std::string, std::string> states;
  int gets = 0;
  int sets = 0;

  StateKeys KeysOfStates() override {
    std::vector<std::string> keys;
    for (const auto& entry : states) {
      keys.push_back(entry.first);
    }
    return keys;
  }
  void SetState(const std::string& key, std::string value) override {
    ++sets;
    states[key] = std::move(value);
  }
  std::string GetState(const std::string& key, std::string defaultValue) override {
    ++gets;
    // Looks the key up with find because operator[] would insert an empty entry on a miss, and Has
    // and KeysOfStates would then report a key nobody stored.
    auto it = states.find(key);
    return it == states.end() ? defaultValue : it->second;
  }
  void DeleteState(const std::string& key) override { states.erase(key); }
  bool Has(const std::string& key) override { return states.count(key) > 0; }
};

// Answers with two fixed flags, read first and write second, so FixedGuard(true, false) is a
// read-only guard.
class FixedGuard : public IGuardOperateData {
 public:
  FixedGuard(bool read, bool write) : read_(read), write_(write) {}
  bool CanOperateRead() override { return read_; }
  bool CanOperateWrite() override { return write_; }

 private:
  bool read_;
  bool write_;
};

// Hands out a new empty MapStates per call and counts the calls, which lets a test tell a reused
// container from a new one.
class MapFactory : public IFactoryStorageStates<std::string> {
 public:
  int created = 0;
  std::shared_ptr<IStorageStates<std::string>> CreateStateContainer() override {
    ++created;
    return std::make_shared<MapStates>();
  }
};

TEST(StorageStatesCachedTest, KeepsTheFirstAnswerDefaultsIncludedUntilDeletedOrCleared) {
  auto inner = std::make_shared<MapStates>();
  StorageStatesCached<std::string> cached(inner);
  // The inner store has no "k", so the first read gives the default "A" and the cache keeps it.
  // The second read asks with "B" yet still gets "A", with one inner read in all. Has stays false,
  // since a remembered default is no stored state.
  EXPECT_EQ(cached.GetState("k", "A"), "A");
  EXPECT_EQ(cached.GetState("k", "B"), "A");
  EXPECT_FALSE(cached.Has("k"));
  EXPECT_EQ(inner->gets, 1);

  // Deleting drops the remembered answer, so the next read goes inside again and takes its own
  // default "B". Clearing the cache does the same for "C", which brings the inner reads to 3.
  cached.DeleteState("k");
  EXPECT_EQ(cached.GetState("k", "B"), "B");
  cached.ClearCacheOfData();
  EXPECT_EQ(cached.GetState("k", "C"), "C");
  EXPECT_EQ(inner->gets, 3);

  // Setting an equal value twice still writes twice; the cache spares reads, not writes. The
  // written value replaces the remembered "C" and is served from memory, so the inner reads stay
  // at 3.
  cached.SetState("k", "v");
  cached.SetState("k", "v");
  EXPECT_EQ(inner->sets, 2);
  EXPECT_EQ(cached.GetState("k", "D"), "v");
  EXPECT_EQ(inner->gets, 3);
  EXPECT_THROW(StorageStatesCached<std::string>(nullptr), std::invalid_argument);
}

TEST(StorageStatesGuardedTest, ARefusingGuardDropsChangesAndAnswersDefaultsButStillListsKeys) {
  auto inner = std::make_shared<MapStates>();
  inner->states["k"] = "v";
  StorageStatesGuarded<std::string> guarded(inner, std::make_shared<FixedGuard>(false, false));
  EXPECT_EQ(guarded.GetState("k", "d"), "d");
  EXPECT_FALSE(guarded.Has("k"));
  // Both changes are dropped without an error. The inner map is checked directly, because a
  // refused read through the guard would answer the default whatever had happened.
  guarded.SetState("k", "w");
  guarded.DeleteState("k");
  EXPECT_EQ(inner->states.at("k"), "v");
  // Listing keys does not depend on the guard, so "k" shows up here although Has has just denied
  // it.
  EXPECT_EQ(guarded.KeysOfStates(), std::vector<std::string>{"k"});

  // A null guard is accepted and means no restriction, while the inner store is still the one
  // seeded above.
  StorageStatesGuarded<std::string> unguarded(inner, nullptr);
  EXPECT_TRUE(unguarded.Has("k"));
  EXPECT_EQ(unguarded.GetState("k", "d"), "v");
}

TEST(StorageStatesKeysCacheTest, StoresUnderMappedKeysAndListsThem) {
  auto inner = std::make_shared<MapStates>();
  // The mapper puts "p_" before the key, so "a" is stored as "p_a". KeysOfStates returns the inner
  // keys as they are and does not map them back, so feeding its result into GetState would add the
  // prefix twice.
  StorageStatesKeysCache<std::string> mapped(inner, std::make_shared<KeysCache::KeysCacheConcatenated>("p_"));
  mapped.SetState("a", "1");
  EXPECT_TRUE(mapped.Has("a"));
  EXPECT_EQ(mapped.GetState("a", ""), "1");
  EXPECT_EQ(mapped.KeysOfStates(), std::vector<std::string>{"p_a"});
  mapped.DeleteState("a");
  EXPECT_TRUE(inner->states.empty());
}

TEST(StorageStatesSingleTest, MakesOneInnerStoreAndDeletesEvenWhenWritesAreRefused) {
  auto factory = std::make_shared<MapFactory>();
  // The guard may be null here too. The set, the read and the listing share one inner store:
  // created is 1 after all three, and "v" could not be read back from a second, empty container.
  StorageStatesSingle<std::string> open(factory, nullptr);
  open.SetState("k", "v");
  EXPECT_EQ(open.GetState("k", ""), "v");
  EXPECT_EQ(open.KeysOfStates(), std::vector<std::string>{"k"});
  EXPECT_EQ(factory->created, 1);

  auto readOnly = std::make_shared<FixedGuard>(true, false);
  StorageStatesSingle<std::string> noWrites(factory, readOnly);
  auto seeded = std::make_shared<MapStates>();
  // The guard allows reads, so the false from Has means that the write was dropped and not that
  // the question was refused.
  noWrites.SetState("k", "v");
  EXPECT_FALSE(noWrites.Has("k"));

  // A store whose inner store was filled before the guard began to refuse writes.
  class Seeded : public IFactoryStorageStates<std::string> {
   public:
    // Returns the same store on each call instead of a new one, so the test keeps a handle on the
    // map that the store under test works on.
    explicit Seeded(std::shared_ptr<MapStates> states) : states_(std::move(states)) {}
    std::shared_ptr<IStorageStates<std::string>> CreateStateContainer() override { return states_; }

   private:
    std::shared_ptr<MapStates> states_;
  };
  seeded->states["k"] = "v";
  StorageStatesSingle<std::string> deleting(std::make_shared<Seeded>(seeded), readOnly);
  // Unlike SetState above, DeleteState goes through although the guard refuses writes, and the
  // seeded entry is gone.
  deleting.DeleteState("k");
  EXPECT_TRUE(seeded->states.empty());

  // Seeded again because the delete above emptied the shared map. Without an entry, the refused
  // reads below would look the same as reads of an absent key.
  seeded->states["k"] = "v";
  StorageStatesSingle<std::string> noReads(std::make_shared<Seeded>(seeded),
                                           std::make_shared<FixedGuard>(false, true));
  // A refused listing gives nullopt rather than an empty list, so a caller can tell "not allowed"
  // from "no keys".
  EXPECT_EQ(noReads.KeysOfStates(), std::nullopt);
  EXPECT_EQ(noReads.GetState("k", "d"), "d");
  EXPECT_FALSE(noReads.Has("k"));
  EXPECT_THROW(StorageStatesSingle<std::string>(nullptr, nullptr), std::invalid_argument);
}

TEST(StorageStatesNestedTest, MakesAChildForEveryKeyAskedAndRefusesToSetOne) {
  auto factory = std::make_shared<MapFactory>();
  StorageStatesNested<std::string> nested(factory);
  // Asking for a key is enough to create its child, so Has answers true for a key never used
  // before and the factory has run once.
  EXPECT_TRUE(nested.Has("never-used"));
  EXPECT_EQ(factory->created, 1);

  auto child = nested.GetState("a", nullptr);
  child->SetState("x", "1");
  // The child is kept after its first use: the same key gives back the same pointer, and the null
  // default passed in is not returned.
  EXPECT_EQ(nested.GetState("a", nullptr), child);
  // The listing holds the keys inside the children, here "x", and not the outer keys "a" and
  // "never-used".
  EXPECT_EQ(nested.KeysOfStates(), std::vector<std::string>{"x"});
  EXPECT_THROW(nested.SetState("a", child), NotSupportedError);

  // Deleting lets go of the child without emptying it. The next read makes a new one, while the
  // old child lives on through the test's own pointer and still holds "x".
  nested.DeleteState("a");
  auto fresh = nested.GetState("a", nullptr);
  EXPECT_NE(fresh, child);
  EXPECT_FALSE(fresh->Has("x"));
  EXPECT_TRUE(child->Has("x"));
  EXPECT_THROW(StorageStatesNested<std::string>(nullptr), std::invalid_argument);
}

// The macro generates the JSON conversions for both fields, and the defaulted comparison is what
// EXPECT_EQ needs.
struct Point {
  int x = 0;
  int y = 0;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE(Point, x, y)
  bool operator==(const Point&) const = default;
};

TEST(StorageStatesPrefsTest, KeepsStatesAsJsonTextAndLogsOnceForTextThatDoesNotParse) {
  auto settings = engine::Settings::InMemory();
  // The store is given no settings object, so it finds this one through Use. It has to be
  // installed before the first call and is taken out again at the end, so that later tests don't
  // inherit it.
  engine::Settings::Use(settings);
  RecordingLogger log;
  StorageStatesPrefs<Point> prefs(log.Logger(), nullptr);

  prefs.SetState("p", Point{1, 2});
  EXPECT_EQ(settings->GetString("p"), R"({"x":1,"y":2})");
  EXPECT_EQ(prefs.GetState("p", Point{}), (Point{1, 2}));
  EXPECT_EQ(prefs.GetState("missing", Point{7, 7}), (Point{7, 7}));

  // The key exists but its text is no JSON. The read falls back to the default given, logs one
  // failure and leaves the text as it was, so Has still answers true and the content is not lost.
  settings->SetString("bad", "{not json");
  EXPECT_EQ(prefs.GetState("bad", Point{3, 4}), (Point{3, 4}));
  EXPECT_EQ(log.Failures().size(), 1U);
  EXPECT_EQ(settings->GetString("bad"), "{not json");
  EXPECT_TRUE(prefs.Has("bad"));

  prefs.DeleteState("p");
  EXPECT_FALSE(settings->HasKey("p"));
  EXPECT_THROW(prefs.KeysOfStates(), NotSupportedError);
  engine::Settings::Use(nullptr);
}

}  // namespace
}  // namespace Orvalle::DataStorage
