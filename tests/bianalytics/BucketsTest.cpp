// Buckets and collection providers over memory documents: limits, updates in place, deletions, cleanup and
// numbering, fields of another kind, sub-documents and their providers; the state collection over files.
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/ProviderCollectionFieldedBucketBase.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "bianalytics/FileContents.h"
#include "bianalytics/FileDocumentStack.h"
#include "bianalytics/MemoryDocument.h"
#include "bianalytics/ScratchFolder.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/FactoryProviderDocumentFromCollection.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/ProviderCollectionStatesBucketBase.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/ProviderCollectionStatesBucketFile.h"
#include "engine/Scenario.h"

namespace Orvalle::DataStorage {
namespace {

using bianalytics::testing::MemoryDocument;
using Text = std::optional<std::string>;

// Bucket documents by number, kept so the test can read them.
struct BucketDocumentsByNumber {
  // Nothing is removed from this map, so a document the collection has deleted can still be asked
  // for its delete count.
  std::map<int, std::shared_ptr<MemoryDocument>> documents;
  // The document is shared between the map and the collection, so the test sees each write at
  // once. A number used twice would replace the earlier entry.
  std::shared_ptr<MemoryDocument> Create(int index) {
    auto document = std::make_shared<MemoryDocument>("bucket_" + std::to_string(index));
    documents[index] = document;
    return document;
  }
  // The record ids of each bucket, by number.
  std::map<int, int> Counts() const {
    // A bucket that was created but holds no record is listed with 0.
    std::map<int, int> counts;
    for (const auto& [index, document] : documents) {
      counts[index] = static_cast<int>(document->GetData().size());
    }
    return counts;
  }
};

class FieldedCollection final : public ProviderCollectionFieldedBucketBase<MemoryDocument> {
 public:
  explicit FieldedCollection(int limit) : ProviderCollectionFieldedBucketBase(limit) {}
  // The documents are in memory from the start, so there is no load to wait for.
  bool IsLoaded() override { return true; }
  // Wraps an existing bucket document, as a loading subclass does.
  void Adopt(int index, std::shared_ptr<MemoryDocument> document) { AddBucket(index, std::move(document)); }
  BucketDocumentsByNumber buckets;

 protected:
  std::shared_ptr<MemoryDocument> CreateNewDocumentBucket(int index) override {
    // The base class chooses the number; recording it here lets the tests check the numbering.
    return buckets.Create(index);
  }
};

// The same arrangement for collections whose records are single texts, where an empty optional
// means no state.
class StateCollection final : public ProviderCollectionStatesBucketBase<Text, MemoryDocument> {
 public:
  explicit StateCollection(int limit) : ProviderCollectionStatesBucketBase(limit) {}
  bool IsLoaded() override { return true; }
  void Adopt(int index, std::shared_ptr<MemoryDocument> document) { AddBucket(index, std::move(document)); }
  BucketDocumentsByNumber buckets;

 protected:
  std::shared_ptr<MemoryDocument> CreateNewDocumentBucket(int index) override {
    return buckets.Create(index);
  }
};

// Runs the same limits through both kinds of collection, which must spread their records alike.
TEST(BucketsTest, NewRecordsFillBucketsUpToTheLimit) {
  struct Case {
    int limit;
    int records;
    std::map<int, int> counts;
  };
  // A limit of -1 puts everything in one bucket. With 2, five records split into 2, 2 and 1. A
  // limit of 0 still lets each bucket take one record, so three records give three buckets.
  const Case cases[] = {
      {-1, 5, {{1, 5}}},
      {2, 5, {{1, 2}, {2, 2}, {3, 1}}},
      {0, 3, {{1, 1}, {2, 1}, {3, 1}}},
  };
  for (const Case& c : cases) {
    FieldedCollection fielded(c.limit);
    StateCollection states(c.limit);
    for (int i = 0; i < c.records; ++i) {
      const std::string id = "r" + std::to_string(i);
      // The field change is needed: creating a document alone writes nothing to the bucket, and
      // the count would miss it.
      fielded.CreateDocumentAndAdd(id)->AddFieldChange("k", "v");
      states.SetState(id, "s");
    }
    EXPECT_EQ(fielded.buckets.Counts(), c.counts) << c.limit;
    EXPECT_EQ(states.buckets.Counts(), c.counts) << c.limit;
    EXPECT_EQ(states.GetStates().size(), static_cast<std::size_t>(c.records));
  }
}

TEST(BucketsTest, StatesUpdateInPlaceDeleteAndMakeRoomAgain) {
  StateCollection states(2);
  states.SetState("a", "1");
  states.SetState("b", "2");
  states.SetState("c", "3");
  // Bucket 1 is full with a and b, but a known id is rewritten where it lies, so the counts stay 2
  // and 1.
  states.SetState("a", "1b");
  EXPECT_EQ(states.buckets.Counts(), (std::map<int, int>{{1, 2}, {2, 1}}));
  EXPECT_EQ(states.buckets.documents[1]->GetField("a"), FieldValue("1b"));

  // An empty state removes the record and frees a place in bucket 1. The next new id, d, goes
  // there although bucket 2 has room too.
  states.SetState("b", std::nullopt);
  states.SetState("d", "4");
  EXPECT_EQ(states.buckets.documents[1]->GetData(),
            (FieldMap{{"a", FieldValue("1b")}, {"d", FieldValue("4")}}));

  // Deleting an id that was never stored must not create a bucket for it.
  states.SetState("unknown", std::nullopt);
  EXPECT_EQ(states.buckets.documents.size(), 2u);
  EXPECT_EQ(states.GetState("d"), "4");
  EXPECT_EQ(states.GetState("unknown"), std::nullopt);
}

// A limit of 1 gives each record its own bucket, so removing b empties bucket 2 and leaves its
// neighbours in use.
TEST(BucketsTest, CleanupDeletesTheEmptyMiddleBucketAndANewBucketTakesAFreshNumber) {
  StateCollection states(1);
  states.SetState("a", "1");
  states.SetState("b", "2");
  states.SetState("c", "3");
  states.SetState("b", std::nullopt);
  states.CleanupEmptyBuckets();
  EXPECT_EQ(states.buckets.documents[2]->deletes, 1);
  // The sum is 0 only if neither of the two buckets in use was deleted.
  EXPECT_EQ(states.buckets.documents[1]->deletes + states.buckets.documents[3]->deletes, 0);

  // Two buckets remain, numbered 1 and 3. Numbering by count would give 3 and collide with the
  // bucket that holds c, so the new one must be 4.
  states.SetState("d", "4");
  EXPECT_EQ(states.buckets.documents.size(), 4u);
  EXPECT_EQ(states.buckets.documents[4]->GetData(), (FieldMap{{"d", FieldValue("4")}}));
  EXPECT_EQ(states.buckets.documents[3]->GetData(), (FieldMap{{"c", FieldValue("3")}}));
  EXPECT_EQ(states.GetStates(), (std::map<std::string, Text>{{"a", "1"}, {"c", "3"}, {"d", "4"}}));
}

TEST(BucketsTest, ReadingBucketDocumentsTakesMapsAndStatesAndTheLaterBucketWins) {
  StateCollection states(-1);
  // The number under n is not a text, so the state collection lists the id with an empty state and
  // does not drop it.
  states.Adopt(
      1, std::make_shared<MemoryDocument>("b1", FieldMap{{"x", FieldValue("old")}, {"n", FieldValue(2.0)}}));
  states.Adopt(2, std::make_shared<MemoryDocument>("b2", FieldMap{{"x", FieldValue("new")}}));
  EXPECT_EQ(states.GetStates(), (std::map<std::string, Text>{{"n", std::nullopt}, {"x", "new"}}));
  // For an id in two buckets the two reads differ: the full listing takes the later bucket's
  // "new", the single lookup takes the first bucket's "old".
  EXPECT_EQ(states.GetState("x"), "old");

  FieldedCollection fielded(-1);
  // A record that is not a map still gives a document, with no fields; only an id that is absent
  // gives null.
  fielded.Adopt(1, std::make_shared<MemoryDocument>(
                       "b1", FieldMap{{"sub", FieldValue(FieldMap{{"k", FieldValue("v")}})},
                                      {"odd", FieldValue("t")}}));
  EXPECT_EQ(fielded.GetDocument("sub")->GetData(), (FieldMap{{"k", FieldValue("v")}}));
  EXPECT_TRUE(fielded.GetDocument("odd")->GetData().empty());
  EXPECT_EQ(fielded.GetDocument("missing"), nullptr);
}

TEST(BucketsTest, ASubDocumentWritesItsWholeMapAndItsDeleteSparesItsSiblings) {
  FieldedCollection fielded(-1);
  auto first = fielded.CreateDocumentAndAdd("first");
  auto second = fielded.CreateDocumentAndAdd("second");
  // Both ids have their documents by now, but the bucket stays empty until a field changes.
  EXPECT_TRUE(fielded.buckets.documents[1]->GetData().empty());
  first->AddFieldChange("a", "1");
  // An empty value is kept as a field of the sub-document; it does not remove the key.
  first->AddFieldChange("gone", FieldValue());
  second->AddFieldChange("b", "2");
  EXPECT_EQ(fielded.buckets.documents[1]->GetField("first"),
            FieldValue(FieldMap{{"a", FieldValue("1")}, {"gone", FieldValue()}}));

  // Deleting a sub-document clears its own fields and takes its record out of the bucket. The
  // bucket document itself is not deleted, since second still lives in it.
  first->Delete();
  EXPECT_TRUE(first->GetData().empty());
  EXPECT_EQ(fielded.buckets.documents[1]->deletes, 0);
  EXPECT_EQ(fielded.buckets.documents[1]->GetData(),
            (FieldMap{{"second", FieldValue(FieldMap{{"b", FieldValue("2")}})}}));
}

TEST(BucketsTest, TheFactoryGivesOneProviderPerIdOverOneCollection) {
  auto fielded = std::make_shared<FieldedCollection>(-1);
  FactoryProviderDocumentFromCollection<DocumentStoredFromBucket<MemoryDocument>> factory(fielded);
  auto a = factory.GetOrCreateDocumentProvider("a");
  // The same id must give the same provider object, so that its callers share one document.
  EXPECT_EQ(factory.GetOrCreateDocumentProvider("a"), a);
  auto b = factory.GetOrCreateDocumentProvider("b");
  EXPECT_NE(a, b);
  // Asking for a document does not create one; only CreateDocument does, and the provider returns
  // that same object afterwards.
  EXPECT_EQ(a->GetDocument(), nullptr);
  auto created = a->CreateDocument();
  EXPECT_EQ(created->Id(), "a");
  EXPECT_EQ(a->GetDocument(), created);
  EXPECT_EQ(b->CreateDocument()->Id(), "b");
  // Both providers write through the one collection, and without a limit their documents share
  // bucket 1.
  EXPECT_EQ(fielded->buckets.documents.size(), 1u);
  EXPECT_TRUE(a->IsLoaded());
  EXPECT_THROW(FactoryProviderDocumentFromCollection<DocumentStoredFromBucket<MemoryDocument>>(nullptr),
               std::invalid_argument);
  EXPECT_THROW(ProviderDocumentFromCollection<DocumentStoredFromBucket<MemoryDocument>>(nullptr),
               std::invalid_argument);
}

// Two bucket files exist but only the first is loaded, so the write to bucket 2 meets a file whose
// content the collection does not know.
TEST(BucketsTest, TheFileStateCollectionLoadsItsBucketsFromTheirFiles) {
  engine::Scenario scenario;
  bianalytics::testing::ScratchFolder folder;
  folder.Write("bucket_1", "{\"a\":\"1\"}\n");
  folder.Write("bucket_2", "{\"b\":\"2\"}\n");
  bianalytics::testing::FileDocumentStack stack(folder.Path(), false);
  ProviderCollectionStatesBucketFile<Text> states(stack.buckets, 1, 1, stack.log.Logger());
  EXPECT_FALSE(states.IsLoaded());
  states.Load();
  ASSERT_TRUE(states.IsLoaded());
  EXPECT_EQ(states.GetStates(), (std::map<std::string, Text>{{"a", "1"}}));
  // Bucket 2 lies beyond the loaded count: the new bucket writes over nothing it did not read.
  states.SetState("c", "3");
  // Changes are gathered first and then sent. The send finishes over later frames, so the scenario
  // is stepped until the task completes, and the file is read only after that.
  stack.handler->PrepareChangesToSend();
  auto send = stack.handler->SendChanges();
  while (!send.IsCompleted()) {
    scenario.Step();
  }
  // The record b that was already in the file survives beside the new c.
  EXPECT_EQ(bianalytics::testing::FileContents(folder.Path() / "bucket_2"), "{\"b\":\"2\",\"c\":\"3\"}\n");
}

}  // namespace
}  // namespace Orvalle::DataStorage
