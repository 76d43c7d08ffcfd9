// The key-value stores: the settings encodings, the cache, the fan-out, the guard, the key mapper and the
// notifications that no decorator relays.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "bianalytics/CountingStorage.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/GuardOperateDataByLoader.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageCached.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageComposite.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageGuarded.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageKeysCache.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StoragePrefs.h"
#include "bianalytics/Utils/Packages/com.orvalle.keyscache/Runtime/KeysCacheConcatenated.h"
#include "engine/Settings.h"

namespace Orvalle::DataStorage {
namespace {

using bianalytics::testing::CountingStorage;

// Members are built before SetUp runs, so prefs_ exists before settings_ is installed. This works
// only because StoragePrefs looks the current settings up when it is called, not when it is
// constructed.
class StoragePrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Settings::Use(settings_); }
  void TearDown() override { engine::Settings::Use(nullptr); }

  std::shared_ptr<engine::Settings> settings_ = engine::Settings::InMemory();
  StoragePrefs prefs_;
};

TEST_F(StoragePrefsTest, KeepsBooleansAsIntegerEntries) {
  prefs_.SetBool("b", true);
  EXPECT_EQ(settings_->GetInt("b"), 1);
  // Only the integer 1 is known here to read as true: an entry of 2 gives false. The default true
  // plays no part, because it is for absent keys.
  settings_->SetInt("b", 2);
  EXPECT_FALSE(prefs_.GetBool("b", true));
  EXPECT_TRUE(prefs_.GetBool("missing", true));
  EXPECT_FALSE(prefs_.GetBool("missing", false));
}

TEST_F(StoragePrefsTest, KeepsDateTimesAsTicksWithoutTheirKindAndLongsAsDecimalText) {
  // The tick count alone is stored, so the Utc kind is lost and the value comes back as
  // Unspecified. The missing key at the end shows the contrast: the default is returned untouched,
  // kind included.
  const lang::DateTime utc(2024, 2, 29, 13, 5, 7, lang::DateTimeKind::Utc);
  prefs_.SetDateTime("d", utc);
  EXPECT_EQ(settings_->GetString("d"), std::to_string(utc.Ticks()));
  const lang::DateTime read = prefs_.GetDateTime("d", lang::DateTime());
  EXPECT_EQ(read.Ticks(), utc.Ticks());
  EXPECT_EQ(read.Kind(), lang::DateTimeKind::Unspecified);

  prefs_.SetLong("l", -5);
  EXPECT_EQ(settings_->GetString("l"), "-5");
  EXPECT_EQ(prefs_.GetLong("l", 0), -5);
  // The smallest 64-bit value has no positive counterpart, so a parser that read the digits first
  // and negated them afterwards would overflow here.
  prefs_.SetLong("max", std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(prefs_.GetLong("max", 0), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(prefs_.GetLong("missing", 9), 9);
  EXPECT_EQ(prefs_.GetDateTime("missing", utc), utc);
}

TEST_F(StoragePrefsTest, FailsOnEntriesThatAreNoDecimalTicksOrLongs) {
  // Each text is present under the key, so the default 0 is no way out and the read throws. The
  // last one is well formed but larger than 9223372036854775807, and it fails with the same
  // invalid_argument as the malformed ones.
  for (const char* bad : {"", "12a", "1.5", "0x10", "99999999999999999999"}) {
    settings_->SetString("l", bad);
    EXPECT_THROW(prefs_.GetLong("l", 0), std::invalid_argument) << bad;
  }
  // Blanks around the number and a leading plus sign are accepted.
  settings_->SetString("l", " +7 ");
  EXPECT_EQ(prefs_.GetLong("l", 0), 7);
  // The same number kept as an integer entry is not converted: longs are read from text, so this
  // throws as well.
  settings_->SetInt("l", 7);
  EXPECT_THROW(prefs_.GetLong("l", 0), std::invalid_argument);
  // The text parses as a long, but no DateTime has negative ticks. The failure is therefore
  // out_of_range and not the invalid_argument of unreadable text.
  settings_->SetString("d", "-1");
  EXPECT_THROW(prefs_.GetDateTime("d", lang::DateTime()), std::out_of_range);
}

TEST_F(StoragePrefsTest, EveryTypedTestAnswersForAnEntryOfAnyType) {
  // The typed tests look at the key and not at the type of its entry. HasInt is true for a text,
  // yet GetInt then gives its default 3, so a true answer does not promise a usable value.
  settings_->SetString("k", "text");
  EXPECT_TRUE(prefs_.HasInt("k"));
  EXPECT_TRUE(prefs_.HasLong("k"));
  EXPECT_EQ(prefs_.GetInt("k", 3), 3);
  settings_->SetInt("n", 4);
  EXPECT_EQ(prefs_.GetString("n", std::nullopt), std::nullopt);
  EXPECT_FALSE(prefs_.Has("none"));

  // An empty string is a stored value, so the default is not used.
  prefs_.SetString("e", "");
  EXPECT_EQ(prefs_.GetString("e", "default"), "");
  // Null text is stored as an empty string and cannot be told from it later: the read gives ""
  // although the default is nullopt.
  prefs_.SetString("absent", std::nullopt);
  EXPECT_EQ(prefs_.GetString("absent", std::nullopt), "");
  prefs_.SetFloat("f", 0.25f);
  EXPECT_EQ(prefs_.GetFloat("f", 0), 0.25f);
}

TEST(StorageCachedTest, AnUnchangedSetDoesNotReachTheInnerStore) {
  auto inner = std::make_shared<CountingStorage>();
  StorageCached cached(inner);
  cached.SetInt("i", 3);
  cached.SetInt("i", 3);
  // NaN never equals itself under ==, so a plain comparison would write it again; here the second
  // set counts as unchanged. 0.0 and -0.0 count as equal too. One write for "f" and one for "z"
  // make the 2 SetFloat calls.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  cached.SetFloat("f", nan);
  cached.SetFloat("f", nan);
  cached.SetFloat("z", 0.0f);
  cached.SetFloat("z", -0.0f);
  // The first null goes through because nothing is cached yet, and the second is dropped as
  // unchanged. Null and "" are different values, so the third set is written, which makes 2.
  cached.SetString("s", std::nullopt);
  cached.SetString("s", std::nullopt);
  cached.SetString("s", "");
  // Date-times are compared by ticks alone. The second set differs only in its kind and is
  // dropped, so the inner store keeps the Utc value.
  cached.SetDateTime("d", lang::DateTime(5, lang::DateTimeKind::Utc));
  cached.SetDateTime("d", lang::DateTime(5, lang::DateTimeKind::Local));
  EXPECT_EQ(inner->Calls("SetInt"), 1);
  EXPECT_EQ(inner->Calls("SetFloat"), 2);
  EXPECT_EQ(inner->Calls("SetString"), 2);
  EXPECT_EQ(inner->Calls("SetDateTime"), 1);
  cached.SetInt("i", 4);
  EXPECT_EQ(inner->Calls("SetInt"), 2);
}

TEST(StorageCachedTest, ReadsGoToTheInnerStoreOnceUntilTheCacheIsCleared) {
  auto inner = std::make_shared<CountingStorage>();
  // Seeded directly in the map, so no set passes through the cache and the first read has to go
  // inside.
  inner->values["i"] = 7;
  StorageCached cached(inner);
  EXPECT_EQ(cached.GetInt("i", 0), 7);
  EXPECT_EQ(cached.GetInt("i", 0), 7);
  EXPECT_EQ(inner->Calls("GetInt"), 1);
  cached.ClearCacheOfData();
  EXPECT_EQ(cached.GetInt("i", 0), 7);
  EXPECT_EQ(inner->Calls("GetInt"), 2);
}

TEST(StorageCachedTest, AMissingKeyLeavesNoEntryAndALaterSetOfTheDefaultReachesTheInnerStore) {
  auto inner = std::make_shared<CountingStorage>();
  StorageCached cached(inner);
  // The default handed back for a missing key must not be cached. If it were, the later set of 0
  // would look unchanged and would never reach the inner store.
  EXPECT_EQ(cached.GetLong("l", 0), 0);
  EXPECT_FALSE(cached.HasLong("l"));
  EXPECT_FALSE(cached.Has("l"));
  cached.SetLong("l", 0);
  EXPECT_EQ(inner->Calls("SetLong"), 1);
}

TEST(StorageCachedTest, KeepsOneCachePerType) {
  auto inner = std::make_shared<CountingStorage>();
  StorageCached cached(inner);
  cached.SetInt("k", 1);
  // Counted after the set, so that the two tests below are shown to be answered from the cache
  // without any inner call. HasString finds no entry in its own cache and has to ask.
  const int before = inner->TotalCalls();
  EXPECT_TRUE(cached.Has("k"));
  EXPECT_TRUE(cached.HasInt("k"));
  EXPECT_EQ(inner->TotalCalls(), before);
  EXPECT_FALSE(cached.HasString("k"));
  EXPECT_EQ(inner->Calls("HasString"), 1);
  // The bool has a cache of its own under the same key. Its set is therefore not taken for
  // unchanged, and the cached integer 1 is still what GetInt answers.
  cached.SetBool("k", true);
  EXPECT_EQ(inner->Calls("SetBool"), 1);
  EXPECT_EQ(cached.GetInt("k", 0), 1);
}

TEST(StorageCompositeTest, AnEmptySequenceHoldsNothing) {
  StorageComposite composite(std::make_shared<StorageComposite::Storages>());
  // With no stores the set goes nowhere and raises no error, and the read falls through to its
  // default.
  composite.SetInt("k", 1);
  EXPECT_EQ(composite.GetInt("k", 5), 5);
  EXPECT_FALSE(composite.Has("k"));
  EXPECT_FALSE(composite.HasInt("k"));
}

TEST(StorageCompositeTest, TheFirstStoreHoldingTheKeyAnswersAndLaterOnesAreNotAsked) {
  auto first = std::make_shared<CountingStorage>();
  auto second = std::make_shared<CountingStorage>();
  auto third = std::make_shared<CountingStorage>();
  second->values["k"] = 8;
  third->values["k"] = 9;
  auto storages =
      std::make_shared<StorageComposite::Storages>(StorageComposite::Storages{first, second, third});
  StorageComposite composite(storages);
  EXPECT_EQ(composite.GetInt("k", 0), 8);
  // The walk asks each store whether it has the key before reading. The first is asked HasInt and
  // nothing more, the second says yes and is read, and the third is never reached, neither for the
  // value nor for Has.
  EXPECT_EQ(first->calls, (std::map<std::string, int>{{"HasInt", 1}}));
  EXPECT_EQ(second->Calls("GetInt"), 1);
  EXPECT_EQ(third->TotalCalls(), 0);
  EXPECT_TRUE(composite.Has("k"));
  EXPECT_EQ(third->TotalCalls(), 0);

  // The composite shares the vector with its creator instead of copying it, so a store removed
  // from outside is gone on the next call and the third store's 9 comes through.
  storages->erase(storages->begin() + 1);
  EXPECT_EQ(composite.GetInt("k", 0), 9);
}

TEST(StorageCompositeTest, AFailingStoreEndsTheWalk) {
  auto first = std::make_shared<CountingStorage>();
  auto second = std::make_shared<CountingStorage>();
  // Names the method of the counting store that is to throw.
  first->failing = "SetString";
  StorageComposite composite(
      std::make_shared<StorageComposite::Storages>(StorageComposite::Storages{first, second}));
  // The exception leaves the composite unchanged and ends the walk, so stores further down miss
  // the write. The same holds for a read whose HasBool question fails: the next store is not tried
  // and the default is not used.
  EXPECT_THROW(composite.SetString("k", "v"), std::runtime_error);
  EXPECT_EQ(second->TotalCalls(), 0);
  first->failing = "HasBool";
  EXPECT_THROW(composite.GetBool("k", true), std::runtime_error);
  EXPECT_EQ(second->TotalCalls(), 0);
}

// Load finishes at once with a completed task, so a test can switch the guard on without waiting,
// and Clear switches it off again.
struct Loader : ILoaderAsync {
  bool loaded = false;
  engine::Task<ResponseLoader> Load() override {
    loaded = true;
    return engine::Task<ResponseLoader>::FromResult(ResponseLoader(true, nullptr));
  }
  bool IsLoaded() override { return loaded; }
  void Clear() override { loaded = false; }
};

TEST(StorageGuardedTest, RefusedReadsAnswerTheDefaultAndRefusedWritesAreDropped) {
  auto inner = std::make_shared<CountingStorage>();
  inner->values["s"] = CountingStorage::Text("stored");
  auto loader = std::make_shared<Loader>();
  StorageGuarded guarded(inner, std::make_shared<GuardOperateDataByLoader>(loader));
  // Nothing is loaded yet, so the guard refuses. The zero calls show that refused operations, the
  // Has questions included, do not touch the inner store at all.
  EXPECT_EQ(guarded.GetString("s", "default"), "default");
  EXPECT_FALSE(guarded.HasString("s"));
  EXPECT_FALSE(guarded.Has("s"));
  guarded.SetInt("i", 1);
  EXPECT_EQ(inner->TotalCalls(), 0);

  // The guard asks the loader on each operation instead of remembering an answer. The same guarded
  // store opens after Load and closes after Clear, when GetInt gives 4 although 1 was stored.
  loader->Load();
  EXPECT_EQ(guarded.GetString("s", "default"), "stored");
  guarded.SetInt("i", 1);
  EXPECT_EQ(inner->Calls("SetInt"), 1);
  loader->Clear();
  EXPECT_EQ(guarded.GetInt("i", 4), 4);
}

TEST(StorageGuardedTest, NeedsItsStoreAndGuard) {
  EXPECT_THROW(StorageGuarded(std::make_shared<CountingStorage>(), nullptr), std::invalid_argument);
  EXPECT_THROW(StorageCached(nullptr), std::invalid_argument);
  EXPECT_THROW(GuardOperateDataByLoader(nullptr), std::invalid_argument);
}

TEST(StorageKeysCacheTest, ForwardsTheMappedKey) {
  auto inner = std::make_shared<CountingStorage>();
  StorageKeysCache mapped(inner, std::make_shared<KeysCache::KeysCacheConcatenated>("user/"));
  mapped.SetLong("coins", 5);
  EXPECT_TRUE(inner->values.contains("user/coins"));
  EXPECT_EQ(mapped.GetLong("coins", 0), 5);
  EXPECT_TRUE(mapped.HasLong("coins"));
  // The key is mapped again even if it already looks mapped: this asks the inner store for
  // "user/user/coins", which it does not hold.
  EXPECT_FALSE(mapped.Has("user/coins"));
}

TEST(StorageNotificationsTest, HandlersRunInOrderOnTheirOwnStoreOnlyWhileTheirTokenLives) {
  auto inner = std::make_shared<CountingStorage>();
  StorageCached cached(inner);
  std::vector<std::string> heard;
  // Listens on the inner store while the notifications below are raised on the cached one. "inner"
  // must not turn up in the list, since the decorator passes nothing on. The token has to be kept,
  // because the subscription ends with it.
  auto innerToken = inner->SubscribeStorageMerged([&](IStorage&, IStorage&) { heard.push_back("inner"); });
  EXPECT_NO_THROW(inner->CallStorageChangedExternally());
  auto first = cached.SubscribeStorageMerged([&](IStorage& from, IStorage& to) {
    // Checks that both stores arrive in the order they were passed; swapped arguments would record
    // "wrong".
    heard.push_back(&from == inner.get() && &to == &cached ? "first" : "wrong");
  });
  auto second = cached.SubscribeStorageChangedExternally([&] { heard.push_back("changed"); });
  auto third = cached.SubscribeStorageMerged([&](IStorage&, IStorage&) { heard.push_back("third"); });
  cached.CallStorageMerged(*inner, cached);
  cached.CallStorageChangedExternally();
  // Shows both ways to end a subscription: by handing the token back, and by letting it be
  // destroyed, here by moving it into a block that ends at once. The last notification then finds
  // no merge handler left and adds nothing.
  cached.UnsubscribeStorageMerged(first);
  { auto ended = std::move(third); }
  cached.CallStorageMerged(*inner, cached);
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "third", "changed"}));
}

}  // namespace
}  // namespace Orvalle::DataStorage
