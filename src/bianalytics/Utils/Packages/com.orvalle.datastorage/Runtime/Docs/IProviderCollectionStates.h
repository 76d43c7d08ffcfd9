// A collection of states by id, packed into bucket documents; the empty state is no state.
#pragma once

#include <map>
#include <string>

namespace Orvalle::DataStorage {

template <class TState>
class IProviderCollectionStates {
 public:
  virtual ~IProviderCollectionStates() = default;
  // The empty state when no bucket holds the id.
  virtual TState GetState(const std::string& id) = 0;
  // The empty state deletes the id.
  virtual void SetState(const std::string& id, TState state) = 0;
  virtual std::map<std::string, TState> GetStates() = 0;
  virtual bool IsLoaded() = 0;
  virtual void CleanupEmptyBuckets() = 0;
};

}  // namespace Orvalle::DataStorage
