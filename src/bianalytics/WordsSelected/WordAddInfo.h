// A found word not yet saved: fields may be added, then Apply saves it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "bianalytics/WordsSelected/IWordSelectedTracker.h"
#include "bianalytics/WordsSelected/WordsSelectedState.h"

namespace Orvalle::BiAnalytics {

class WordAddInfo final : public IWordAddInfo {
 public:
  using ApplyAction = std::function<void(std::shared_ptr<WordSelectedState>)>;

  WordAddInfo(ApplyAction applyAction, std::shared_ptr<WordSelectedState> state)
      : _applyAction(std::move(applyAction)), _state(std::move(state)) {}

  // A field of one of the four names replaces it.
  IWordAddInfo& AddField(const std::string& key, BiValue value) override {
    _state->StateNode.Set(key, std::move(value));
    return *this;
  }
  void Apply() override { _applyAction(_state); }

 private:
  ApplyAction _applyAction;
  std::shared_ptr<WordSelectedState> _state;
};

}  // namespace Orvalle::BiAnalytics
