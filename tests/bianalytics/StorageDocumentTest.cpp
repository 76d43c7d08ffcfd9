// The document-backed key-value store's value texts and reads, and the document state stores over their
// two strategies.
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/StorageDocument.h"

#include <gtest/gtest.h>

#include <locale>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "bianalytics/MemoryDocument.h"
#include "bianalytics/RecordingLogger.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/HandlerDocumentSaveFile.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/ProviderCollectionStatesBucketBase.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/StorageStatesDocumentNonSerialized.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/StorageStatesDocumentSerialized.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/StrategyStatesDocumentCollection.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/StrategyStatesDocumentFieldByKey.h"
#include "engine/Scenario.h"

namespace Orvalle::DataStorage {
namespace {

using bianalytics::testing::MemoryDocument;
using bianalytics::testing::RecordingLogger;

// A provider whose loading and document the test sets.
class ScriptedProvider : public IProviderDocumentStored<MemoryDocument> {
 public:
  bool loaded = true;
  std::shared_ptr<MemoryDocument> document;
  // Lets a test tell whether a write made a new document or reused the present one.
  int created = 0;

  std::shared_ptr<MemoryDocument> GetDocument() override { return document; }
  bool IsLoaded() override { return loaded; }
  std::shared_ptr<MemoryDocument> CreateDocument() override {
    ++created;
    document = std::make_shared<MemoryDocument>();
    return document;
  }
};

// Reals written and read with a comma as the C++ locale's decimal point.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(StorageDocumentTest, ValuesAreWrittenAsTheirInvariantTexts) {
  // Starts without a document: the first write makes the store create one, and the count of 1 at
  // the end shows that later writes reuse it.
  auto provider = std::make_shared<ScriptedProvider>();
  StorageDocument<MemoryDocument> storage(provider);
  storage.SetInt("int", 5);
  ASSERT_EQ(provider->created, 1);
  EXPECT_EQ(storage.GetInt("int", 1), 5);

  // The locale object takes ownership of the facet, so it is not deleted here. The global locale
  // is shared by the whole process, so the old one is put back once the reals are done; EXPECT
  // does not leave the test on failure, so the restoring line is still reached.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  storage.SetFloat("float", 1.5f);
  EXPECT_EQ(storage.GetFloat("float", 0), 1.5f);
  // One third has no exact decimal form. Its stored text "0.33333334" is long enough to read back
  // as the very same float.
  storage.SetFloat("third", 1.0f / 3.0f);
  EXPECT_EQ(storage.GetFloat("third", 0), 1.0f / 3.0f);
  std::locale::global(previous);

  storage.SetBool("bool", true);
  storage.SetLong("long", -9000000000LL);
  // Only the tick count is stored, so the Local kind is lost and the date comes back with equal
  // ticks but as Unspecified.
  const lang::DateTime local(638000000000000000LL, lang::DateTimeKind::Local);
  storage.SetDateTime("date", local);
  EXPECT_EQ(provider->document->GetData(), (FieldMap{{"int", FieldValue("5")},
                                                     {"float", FieldValue("1.5")},
                                                     {"third", FieldValue("0.33333334")},
                                                     {"bool", FieldValue("True")},
                                                     {"long", FieldValue("-9000000000")},
                                                     {"date", FieldValue("638000000000000000")}}));
  EXPECT_TRUE(storage.GetBool("bool", false));
  EXPECT_EQ(storage.GetLong("long", 0), -9000000000LL);
  EXPECT_EQ(storage.GetDateTime("date", lang::DateTime()).Ticks(), local.Ticks());
  EXPECT_EQ(storage.GetDateTime("date", lang::DateTime()).Kind(), lang::DateTimeKind::Unspecified);
  EXPECT_EQ(provider->created, 1);

  // Setting no text removes the field, even one written through SetInt, since all the setters
  // share one set of keys.
  storage.SetString("int", std::nullopt);
  EXPECT_FALSE(storage.Has("int"));
  EXPECT_THROW(StorageDocument<MemoryDocument>(nullptr), std::invalid_argument);
}

TEST(StorageDocumentTest, ReadsFollowTheFieldsKind) {
  auto provider = std::make_shared<ScriptedProvider>();
  provider->document = std::make_shared<MemoryDocument>("doc", FieldMap{{"letters", FieldValue("abc")},
                                                                        {"number", FieldValue(7.0)},
                                                                        {"spaced", FieldValue(" 12 ")},
                                                                        {"big", FieldValue("3000000000")},
                                                                        {"yes", FieldValue(" tRUE ")}});
  StorageDocument<MemoryDocument> storage(provider);
  // A text that is no number reads as 0 or false and not as the caller's default of 1 or true,
  // while the long and date reads throw instead.
  EXPECT_EQ(storage.GetInt("letters", 1), 0);
  EXPECT_EQ(storage.GetFloat("letters", 1), 0);
  EXPECT_FALSE(storage.GetBool("letters", true));
  EXPECT_EQ(storage.GetString("letters", "d"), "abc");
  EXPECT_THROW(storage.GetLong("letters", 1), std::invalid_argument);
  EXPECT_THROW(storage.GetDateTime("letters", lang::DateTime()), std::invalid_argument);

  // The field holds a real, not a text. The int read gives 0 and the string read gives no text,
  // but the long and date reads return the caller's defaults, 4 and 9 ticks.
  EXPECT_EQ(storage.GetInt("number", 1), 0);
  EXPECT_EQ(storage.GetString("number", "d"), std::nullopt);
  EXPECT_EQ(storage.GetLong("number", 4), 4);
  EXPECT_EQ(storage.GetDateTime("number", lang::DateTime(9)).Ticks(), 9);

  // Surrounding spaces are accepted for numbers and booleans, and letter case does not matter for
  // "true".
  EXPECT_EQ(storage.GetInt("spaced", 1), 12);
  // 3000000000 is above the int limit of 2147483647, so it reads as 0; the same text fits a long.
  EXPECT_EQ(storage.GetInt("big", 1), 0);
  EXPECT_EQ(storage.GetLong("big", 1), 3000000000LL);
  EXPECT_TRUE(storage.GetBool("yes", false));
  EXPECT_EQ(storage.GetInt("missing", 3), 3);
  // These checks ask only whether the key is present, not whether its value can be read as that
  // kind.
  EXPECT_TRUE(storage.HasLong("letters") && storage.HasBool("number"));
}

TEST(StorageDocumentTest, NothingIsWrittenOrReadBeforeTheProviderIsLoaded) {
  auto provider = std::make_shared<ScriptedProvider>();
  provider->loaded = false;
  StorageDocument<MemoryDocument> storage(provider);
  // A write before loading is dropped, not queued: no document is created, and the key is still
  // absent once the provider is loaded.
  storage.SetInt("k", 5);
  EXPECT_EQ(provider->created, 0);
  EXPECT_FALSE(storage.HasInt("k"));
  provider->loaded = true;
  EXPECT_FALSE(storage.Has("k"));
}

TEST(StorageDocumentTest, ANoTextOnAFileDocumentDropsItsField) {
  engine::Scenario scenario;
  RecordingLogger log;
  auto handler = std::make_shared<HandlerDocumentSaveFile>();
  auto document = std::make_shared<DocumentStoredFile>("doc", nullptr, handler, log.Logger());
  // Hands out the same prepared document from both calls, so the store works on the file document
  // the test inspects.
  struct Provider : IProviderDocumentStored<DocumentStoredFile> {
    std::shared_ptr<DocumentStoredFile> document;
    std::shared_ptr<DocumentStoredFile> GetDocument() override { return document; }
    bool IsLoaded() override { return true; }
    std::shared_ptr<DocumentStoredFile> CreateDocument() override { return document; }
  };
  auto provider = std::make_shared<Provider>();
  provider->document = document;
  StorageDocument<DocumentStoredFile> storage(provider);
  storage.SetString("k", "v");
  EXPECT_TRUE(storage.Has("k"));
  storage.SetString("k", std::nullopt);
  EXPECT_FALSE(storage.Has("k"));
  // The field itself is gone, not merely left without a text.
  EXPECT_TRUE(document->GetData().empty());
}

using Text = std::optional<std::string>;
using Number = std::optional<int>;

// States are optional numbers kept as JSON texts, one field for each key. The comparer decides
// whether a new value differs from the present one.
TEST(StorageDocumentTest, TheSerializedStoreWritesOnceForAnEqualValueAndDropsTextItCannotRead) {
  engine::Scenario scenario;
  RecordingLogger log;
  auto provider = std::make_shared<ScriptedProvider>();
  provider->document = std::make_shared<MemoryDocument>(
      "doc", FieldMap{{"bad", FieldValue("{oops")}, {"empty", FieldValue("")}, {"good", FieldValue("41")}});
  auto strategy = std::make_shared<StrategyStatesDocumentFieldByKey<Text, MemoryDocument>>(provider);
  StorageStatesDocumentSerialized<Number> store([](const Number& a, const Number& b) { return a == b; },
                                                strategy, log.Logger(), nullptr);
  store.SetState("n", 5);
  // Equal to the present state by the comparer, so the document is not touched and its change
  // count stays at 1.
  store.SetState("n", 5);
  EXPECT_EQ(provider->document->changes, 1);
  EXPECT_EQ(store.GetState("n", 0), 5);
  EXPECT_EQ(store.GetState("good", 0), 41);

  // Reading the broken text returns the default, logs one failure and moves the text to
  // "bad_unreadable", so the key counts as absent while the raw text is kept.
  EXPECT_EQ(store.GetState("bad", 7), 7);
  EXPECT_EQ(log.Failures().size(), 1u);
  EXPECT_FALSE(store.Has("bad"));
  EXPECT_EQ(provider->document->GetField("bad"), std::nullopt);
  EXPECT_EQ(provider->document->GetField("bad_unreadable"), FieldValue("{oops"));

  // An empty text counts as no state rather than as a broken one: the default comes back and the
  // failure count stays at 1.
  EXPECT_EQ(store.GetState("empty", 3), 3);
  EXPECT_FALSE(store.Has("empty"));
  EXPECT_EQ(log.Failures().size(), 1u);

  // With the cache cleared and the provider not loaded, the key list is nullopt, meaning unknown
  // rather than empty, and "n" gives the default 0 instead of the 5 set earlier.
  provider->loaded = false;
  store.ClearCacheOfData();
  EXPECT_EQ(store.KeysOfStates(), std::nullopt);
  EXPECT_EQ(store.GetState("n", 0), 0);
  // This store refuses a missing comparer, while the non-serialized store in the next object test
  // is built with none.
  EXPECT_THROW(StorageStatesDocumentSerialized<Number>(nullptr, strategy, nullptr, nullptr),
               std::invalid_argument);
}

// Keeps hold of the bucket it creates, so that a test can read the bucket's change count and
// fields directly.
class MemoryStateCollection final
    : public ProviderCollectionStatesBucketBase<std::shared_ptr<int>, MemoryDocument> {
 public:
  MemoryStateCollection() : ProviderCollectionStatesBucketBase(-1) {}
  bool IsLoaded() override { return loaded; }
  bool loaded = true;
  std::shared_ptr<MemoryDocument> bucket;

 protected:
  // The number passed in is ignored, and "bucket" refers to the latest document created.
  std::shared_ptr<MemoryDocument> CreateNewDocumentBucket(int) override {
    bucket = std::make_shared<MemoryDocument>();
    return bucket;
  }
};

TEST(StorageDocumentTest, TheObjectStoreKeepsAnEmptyStatePresentAndDropsItsField) {
  auto provider = std::make_shared<ScriptedProvider>();
  auto strategy =
      std::make_shared<StrategyStatesDocumentFieldByKey<std::shared_ptr<int>, MemoryDocument>>(provider);
  StorageStatesDocumentNonSerialized<std::shared_ptr<int>> store(nullptr, strategy);
  auto five = std::make_shared<int>(5);
  store.SetState("k", five);
  // Shared pointers compare by address, so this shows that the store returns the same object and
  // not an equal copy.
  EXPECT_EQ(store.GetState("k", nullptr), five);
  // A null state is a real state: the key stays present and reads give null, not the fallback
  // object, although the document's field is removed. Presence therefore cannot be judged from the
  // document alone.
  store.SetState("k", nullptr);
  EXPECT_TRUE(store.Has("k"));
  EXPECT_EQ(store.GetState("k", std::make_shared<int>(1)), nullptr);
  EXPECT_EQ(provider->document->GetField("k"), std::nullopt);

  auto collection = std::make_shared<MemoryStateCollection>();
  StorageStatesDocumentNonSerialized<std::shared_ptr<int>> collected(
      [](const std::shared_ptr<int>& a, const std::shared_ptr<int>& b) { return *a == *b; },
      std::make_shared<StrategyStatesDocumentCollection<std::shared_ptr<int>>>(collection));
  collected.SetState("a", five);
  // A different object with the same number 5 counts as equal, so the bucket records one change,
  // not two.
  collected.SetState("a", std::make_shared<int>(5));
  EXPECT_EQ(collection->bucket->changes, 1);
  collected.DeleteState("a");
  // After the delete the list is empty but present, as the collection is loaded; the check further
  // down gets nullopt when it is not.
  EXPECT_EQ(collected.KeysOfStates(), std::vector<std::string>{});
  EXPECT_TRUE(collection->bucket->GetData().empty());

  collection->loaded = false;
  // Clears the states held by the store, so the reads below depend on the collection, which now
  // reports not loaded, and the caller's default comes back.
  collected.ClearCacheOfData();
  EXPECT_EQ(collected.KeysOfStates(), std::nullopt);
  EXPECT_EQ(collected.GetState("a", five), five);
}

}  // namespace
}  // namespace Orvalle::DataStorage
