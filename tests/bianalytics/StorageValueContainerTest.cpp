// The typed value containers and the nested family: reads that never write, notifications with the value
// read back, merges and the sub-key templates.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "bianalytics/CountingStorage.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/DataStorageValueNestedInt.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/DataStorageValueNestedString.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageGuarded.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageValueContainerBool.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageValueContainerDateTime.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageValueContainerFloat.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageValueContainerInt.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageValueContainerString.h"

namespace Orvalle::DataStorage {
namespace {

using bianalytics::testing::CountingStorage;

// Lets reads through and drops writes, so the value read back after a set differs from the one
// that was set.
struct RefuseWrites : IGuardOperateData {
  bool CanOperateRead() override { return true; }
  bool CanOperateWrite() override { return false; }
};

TEST(StorageValueContainerTest, AMissingKeyReadsTheDefaultWithoutWriting) {
  auto storage = std::make_shared<CountingStorage>();
  StorageValueContainerInt value(storage, false, "coins", 10);
  // The default is handed out but not stored: no SetInt call, no entry, and HasValue stays false.
  EXPECT_EQ(value.GetValue(), 10);
  EXPECT_FALSE(value.HasValue());
  EXPECT_EQ(storage->Calls("SetInt"), 0);
  EXPECT_TRUE(storage->values.empty());
}

TEST(StorageValueContainerTest, EverySetWritesAndNotifiesWithTheValueReadBack) {
  auto storage = std::make_shared<CountingStorage>();
  StorageValueContainerString value(storage, false, "name", StorageText("none"));
  std::vector<StorageText> heard;
  auto token = value.SubscribeOnChanged([&](StorageText v) { heard.push_back(v); });
  // An equal value is neither skipped nor merged with the one before; each set writes and
  // notifies.
  value.SetValue("a");
  value.SetValue("a");
  EXPECT_EQ(storage->Calls("SetString"), 2);
  EXPECT_EQ(heard, (std::vector<StorageText>{"a", "a"}));

  auto guarded = std::make_shared<StorageGuarded>(storage, std::make_shared<RefuseWrites>());
  StorageValueContainerString refused(guarded, false, "name", StorageText("none"));
  auto refusedToken = refused.SubscribeOnChanged([&](StorageText v) { heard.push_back(v); });
  // Handlers get what the store returns after the write, not the argument. "b" is refused, so they
  // hear the "a" still stored under "name". Nothing is stored under "other", so the refused "c" is
  // heard as the default "none".
  refused.SetValue("b");
  StorageValueContainerString fresh(guarded, false, "other", StorageText("none"));
  auto freshToken = fresh.SubscribeOnChanged([&](StorageText v) { heard.push_back(v); });
  fresh.SetValue("c");
  EXPECT_EQ(heard, (std::vector<StorageText>{"a", "a", "a", "none"}));
}

TEST(StorageValueContainerTest, NotifyReadsTheStoreOnlyWhenSomeoneListens) {
  auto storage = std::make_shared<CountingStorage>();
  StorageValueContainerBool value(storage, false, "b", true);
  // The value for the handlers comes from the store, and with no handler subscribed that read is
  // skipped for both kinds of notification.
  value.NotifyChanged();
  value.NotifyChangedExternally();
  EXPECT_EQ(storage->Calls("GetBool"), 0);
}

TEST(StorageValueContainerTest, ABuilderDefaultIsCalledOnEveryReadAndSkipsExternalChanges) {
  auto storage = std::make_shared<CountingStorage>();
  int built = 0;
  // The builder runs before the lookup, even if the key is present. Both reads give the stored 5,
  // yet built reaches 2, so a builder with a high cost or side effects pays on each read.
  StorageValueContainerInt value(storage, false, "k", std::function<std::int32_t()>([&] { return ++built; }));
  storage->values["k"] = 5;
  EXPECT_EQ(value.GetValue(), 5);
  EXPECT_EQ(value.GetValue(), 5);
  EXPECT_EQ(built, 2);

  std::vector<std::int32_t> heard;
  auto token = value.SubscribeOnChangedExternally([&](std::int32_t v) { heard.push_back(v); });
  // A container with a builder default does not pass on the store's external-change event. Its
  // handlers hear something only when NotifyChangedExternally is called on the container itself.
  storage->CallStorageChangedExternally();
  EXPECT_TRUE(heard.empty());
  value.NotifyChangedExternally();
  EXPECT_EQ(heard, std::vector<std::int32_t>{5});

  // With a plain default the container does follow the store's event. The factor 10 marks who was
  // heard: 50 comes from this container, and a second 5 would mean that the builder one had
  // reacted.
  StorageValueContainerInt byValue(storage, false, "k", 0);
  auto byValueToken = byValue.SubscribeOnChangedExternally([&](std::int32_t v) { heard.push_back(v * 10); });
  storage->CallStorageChangedExternally();
  EXPECT_EQ(heard, (std::vector<std::int32_t>{5, 50}));
}

// What a merge from `from` into `to` leaves in `to`, and whether it notified.
template <class Container, class T>
std::pair<CountingStorage::Value, int> Merge(std::optional<T> from, std::optional<T> to, T defaultValue) {
  // The container is bound to this store and hears its merge event, while the values are read from
  // source and written to target, the two stores passed along with the event.
  auto bound = std::make_shared<CountingStorage>();
  CountingStorage source;
  CountingStorage target;
  // An empty optional leaves the key out altogether, which is not the same as storing a null text.
  if (from) {
    source.values["k"] = *from;
  }
  if (to) {
    target.values["k"] = *to;
  }
  Container container(bound, true, "k", defaultValue);
  int notified = 0;
  // Both kinds of notification add to one counter, so 2 means one of each and 0 means that the
  // merge changed nothing.
  auto changed = container.SubscribeOnChanged([&](auto) { ++notified; });
  auto external = container.SubscribeOnChangedExternally([&](auto) { ++notified; });
  bound->CallStorageMerged(source, target);
  auto it = target.values.find("k");
  // A missing entry is reported as a 64-bit -999. None of the containers merged here stores a
  // 64-bit integer, so it cannot be mistaken for a merged value.
  return {it == target.values.end() ? CountingStorage::Value(std::int64_t{-999}) : it->second, notified};
}

TEST(StorageValueContainerTest, AMergeCopiesTheSourceValueUnlessTheTargetHoldsIt) {
  using Value = CountingStorage::Value;
  using Result = std::pair<Value, int>;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ((Merge<StorageValueContainerInt, std::int32_t>(3, 3, 0)), Result(std::int32_t{3}, 0));
  EXPECT_EQ((Merge<StorageValueContainerInt, std::int32_t>(3, 4, 0)), Result(std::int32_t{3}, 2));
  // A source without the key counts as holding the default, so 7 overwrites the target's 4. If
  // both lack the key, both read as 7, nothing is written and the key stays absent.
  EXPECT_EQ((Merge<StorageValueContainerInt, std::int32_t>(std::nullopt, 4, 7)), Result(std::int32_t{7}, 2));
  EXPECT_EQ((Merge<StorageValueContainerInt, std::int32_t>(std::nullopt, std::nullopt, 7)),
            Result(Value(std::int64_t{-999}), 0));
  // Equality is the same as in the cache: zeros of either sign match, and NaN matches NaN. With a
  // plain == the NaN case would notify on each merge.
  EXPECT_EQ((Merge<StorageValueContainerFloat, float>(0.0f, -0.0f, 1.0f)).second, 0);
  EXPECT_EQ((Merge<StorageValueContainerFloat, float>(nan, nan, 1.0f)).second, 0);
  // Two null texts are not taken as equal: the null is written again and both notifications go
  // out. Two equal texts that are not null, as in the next case, stay silent.
  EXPECT_EQ((Merge<StorageValueContainerString, StorageText>(StorageText(), StorageText(), StorageText())),
            Result(StorageText(), 2));
  EXPECT_EQ(
      (Merge<StorageValueContainerString, StorageText>(StorageText("a"), StorageText("a"), StorageText())),
      Result(StorageText("a"), 0));
  EXPECT_EQ((Merge<StorageValueContainerBool, bool>(true, false, false)), Result(true, 2));
  // Equal ticks of a different kind count as the same date-time, so no notification goes out.
  const lang::DateTime utc(7, lang::DateTimeKind::Utc);
  const lang::DateTime local(7, lang::DateTimeKind::Local);
  EXPECT_EQ((Merge<StorageValueContainerDateTime, lang::DateTime>(utc, local, lang::DateTime())).second, 0);
}

TEST(StorageValueContainerTest, AContainerThatIsGoneHearsNothing) {
  auto storage = std::make_shared<CountingStorage>();
  CountingStorage other;
  { StorageValueContainerInt value(storage, true, "k", 1); }
  // The container subscribed to the store in its constructor and must be detached by the time it
  // is destroyed. Otherwise these events would call into an object that no longer exists.
  EXPECT_NO_THROW(storage->CallStorageMerged(*storage, other));
  EXPECT_NO_THROW(storage->CallStorageChangedExternally());
  EXPECT_TRUE(other.values.empty());
}

TEST(DataStorageValueNestedTest, KeepsEachSubKeyUnderTheTemplateAndMergesTheWholeRange) {
  auto storage = std::make_shared<CountingStorage>();
  // The sub-key takes the place of {0}, so sub-key 1 is stored as "level_1". The -1 is the default
  // for an unset sub-key, and the list names the sub-keys that a merge walks through.
  DataStorageValueNestedInt<int> family(storage, true, "level_{0}", -1, std::vector<int>{1, 2, 3});
  family.SetValue(1, 10);
  family.SetValue(3, 30);
  EXPECT_TRUE(storage->values.contains("level_1"));
  EXPECT_EQ(family.GetValue(3), 30);
  EXPECT_EQ(family.GetValue(2), -1);
  EXPECT_FALSE(family.HasValue(2));
  EXPECT_EQ(storage->Calls("SetInt"), 2);

  CountingStorage target;
  // The source has no "level_2", so the merge replaces this 99 with the default -1, while levels 1
  // and 3 are copied in. Three sub-keys change, but the family raises its event once for the whole
  // merge.
  target.values["level_2"] = 99;
  int raised = 0;
  auto token = family.SubscribeValueExternallyChanged([&] { ++raised; });
  storage->CallStorageMerged(*storage, target);
  EXPECT_EQ(target.values, (std::map<std::string, CountingStorage::Value>{
                               {"level_1", 10}, {"level_2", -1}, {"level_3", 30}}));
  EXPECT_EQ(raised, 1);
}

TEST(DataStorageValueNestedTest, FormatsTheSubKeyAsTextAndNeedsARangeToMerge) {
  auto storage = std::make_shared<CountingStorage>();
  // The sub-key is turned into text before it is formatted, so the numeric part "000" has no
  // effect. The width 5 does apply: "1.5" is padded on the left with two blanks.
  DataStorageValueNestedString<double> family(storage, true, "[{0,5:000}]", StorageText(), std::nullopt);
  family.SetValue(1.5, "x");
  EXPECT_TRUE(storage->values.contains("[  1.5]"));
  CountingStorage target;
  // A family without a range can be built and used for single sub-keys. It fails only when a merge
  // arrives, and the exception comes out of the store's notification call.
  EXPECT_THROW(storage->CallStorageMerged(*storage, target), std::invalid_argument);
}

}  // namespace
}  // namespace Orvalle::DataStorage
