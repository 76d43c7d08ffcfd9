// The state collection: states packed into bucket documents of a limited size, a new bucket when all are
// full.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/BucketStates.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IProviderCollectionStates.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/NumberedBuckets.h"

namespace Orvalle::DataStorage {

// For one caller at a time. A limit of -1 means no limit.
template <class TSavedState, class TDocument>
class ProviderCollectionStatesBucketBase : public IProviderCollectionStates<TSavedState> {
 public:
  using Bucket = BucketStates<TSavedState, TDocument>;

  explicit ProviderCollectionStatesBucketBase(int limitDocumentsCount)
      : _limitDocumentsCount(limitDocumentsCount) {}

  TSavedState GetState(const std::string& id) override {
    for (const auto& entry : _buckets.Entries()) {
      if (TSavedState state = entry.bucket->GetState(id)) {
        return state;
      }
    }
    return TSavedState{};
  }
  // A state stays in the bucket that holds it; a new one goes to the first bucket with room, else to a new
  // bucket. The empty state deletes it from the first bucket holding it.
  void SetState(const std::string& id, TSavedState state) override {
    if (!state) {
      DeleteState(id);
      return;
    }
    for (const auto& entry : _buckets.Entries()) {
      if (entry.bucket->HasState(id)) {
        entry.bucket->SetState(id, std::move(state));
        return;
      }
    }
    for (const auto& entry : _buckets.Entries()) {
      if (entry.bucket->CanAddState(id)) {
        entry.bucket->SetState(id, std::move(state));
        return;
      }
    }
    const int index = _buckets.NextIndex();
    AddBucket(index, CreateNewDocumentBucket(index)).SetState(id, std::move(state));
  }
  // Bucket by bucket: an id in several buckets has the later bucket's state.
  std::map<std::string, TSavedState> GetStates() override {
    std::map<std::string, TSavedState> states;
    for (const auto& entry : _buckets.Entries()) {
      for (auto& [id, state] : entry.bucket->GetStates()) {
        states[id] = std::move(state);
      }
    }
    return states;
  }
  // Deletes the bucket documents of the empty buckets, then drops those buckets.
  void CleanupEmptyBuckets() override {
    auto& entries = _buckets.Entries();
    for (const auto& entry : entries) {
      if (entry.bucket->IsEmpty()) {
        entry.bucket->Delete();
      }
    }
    std::erase_if(entries, [](const auto& entry) { return entry.bucket->IsEmpty(); });
  }

 protected:
  virtual std::shared_ptr<TDocument> CreateNewDocumentBucket(int indexDocument) = 0;
  Bucket& AddBucket(int indexDocument, std::shared_ptr<TDocument> document) {
    auto bucket = std::make_shared<Bucket>(std::move(document), _limitDocumentsCount);
    _buckets.Add(indexDocument, bucket);
    return *bucket;
  }
  void ClearBuckets() { _buckets.Clear(); }

 private:
  void DeleteState(const std::string& id) {
    for (const auto& entry : _buckets.Entries()) {
      if (entry.bucket->HasState(id)) {
        entry.bucket->SetState(id, TSavedState{});
        return;
      }
    }
  }

  int _limitDocumentsCount;
  NumberedBuckets<Bucket> _buckets;
};

}  // namespace Orvalle::DataStorage
