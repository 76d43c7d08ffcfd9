// One bucket of a state collection: the states held as the fields of one bucket document.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/FieldState.h"

namespace Orvalle::DataStorage {

// Its map is safe for single entries from several threads; the bucket itself is for one caller at a time.
template <class TSaveState, class TBucketDocument>
class BucketStates {
 public:
  // Reads the bucket document's fields: a value of another type than the state's counts as an empty state
  // of its key.
  BucketStates(std::shared_ptr<TBucketDocument> bucketDocumentStored, int limitStatesCount)
      : _bucketDocumentStored(std::move(bucketDocumentStored)), _limitStatesCount(limitStatesCount) {
    if (!_bucketDocumentStored) {
      return;
    }
    for (const auto& [key, value] : _bucketDocumentStored->GetData()) {
      _states[key] = FieldState<TSaveState>::FromField(value);
    }
  }

  TSaveState GetState(const std::string& id) const {
    std::lock_guard lock(_lock);
    auto found = _states.find(id);
    return found == _states.end() ? TSaveState{} : found->second;
  }
  bool HasState(const std::string& id) const {
    std::lock_guard lock(_lock);
    return _states.contains(id);
  }
  std::map<std::string, TSaveState> GetStates() const {
    std::lock_guard lock(_lock);
    return _states;
  }
  bool CanAddState(const std::string& id) const {
    std::lock_guard lock(_lock);
    return _limitStatesCount == -1 || _states.contains(id) ||
           static_cast<int>(_states.size()) < _limitStatesCount;
  }
  // The empty state removes the id and drops its field.
  void SetState(const std::string& id, TSaveState state) {
    {
      std::lock_guard lock(_lock);
      if (state) {
        _states[id] = state;
      } else {
        _states.erase(id);
      }
    }
    _bucketDocumentStored->AddFieldChange(id, FieldState<TSaveState>::ToField(state));
  }
  bool IsEmpty() const {
    std::lock_guard lock(_lock);
    return _states.empty();
  }
  void Delete() {
    _bucketDocumentStored->Delete();
    std::lock_guard lock(_lock);
    _states.clear();
  }

 private:
  std::shared_ptr<TBucketDocument> _bucketDocumentStored;
  mutable std::mutex _lock;
  std::map<std::string, TSaveState> _states;
  int _limitStatesCount;
};

}  // namespace Orvalle::DataStorage
