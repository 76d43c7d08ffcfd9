// Where a document state store keeps its states: gated by readiness, changed one state at a time, loaded
// whole.
#pragma once

#include <map>
#include <string>

namespace Orvalle::DataStorage {

template <class TState>
class IStrategyStatesDocument {
 public:
  virtual ~IStrategyStatesDocument() = default;
  virtual bool CanOperate() = 0;
  // The empty state drops the state.
  virtual void AddChangeToDocument(const std::string& key, TState state) = 0;
  virtual std::map<std::string, TState> LoadStates() = 0;
};

}  // namespace Orvalle::DataStorage
