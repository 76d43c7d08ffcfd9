// A state store keeping serialized state texts in documents, through a strategy, with the objects read back
// cached.
#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IHandlerClearDataCacheRemote.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IStorage.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IStorageStates.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IStrategyStatesDocument.h"
#include "bianalytics/Utils/Packages/com.orvalle.serialization/Runtime/SerializerJson.h"
#include "core/Console.h"

namespace Orvalle::DataStorage {

// For one caller at a time. `TState` is nullable (a std::optional or std::shared_ptr), its empty value no
// state. A stored text that does not deserialize is kept aside under its key + "_unreadable" before the key
// goes, so nothing read is lost.
template <class TState>
class StorageStatesDocumentSerialized final : public IStorageStates<TState>,
                                              public IHandlerClearDataCacheRemote {
 public:
  using Comparer = std::function<bool(const TState&, const TState&)>;
  static constexpr const char* kSuffixUnreadable = "_unreadable";

  // No serializer: a SerializerJson without settings.
  StorageStatesDocumentSerialized(
      Comparer comparerState, std::shared_ptr<IStrategyStatesDocument<StorageText>> strategyStatesDocument,
      std::shared_ptr<IInternalLogger> logger, std::shared_ptr<Serialization::ISerializer<TState>> serializer)
      : _comparerState(std::move(comparerState)),
        _strategyStatesDocument(std::move(strategyStatesDocument)),
        _logger(Required(std::move(logger), "logger")),
        _serializer(serializer ? std::move(serializer)
                               : std::make_shared<Serialization::SerializerJson<TState>>()) {}

  // No value means the strategy cannot operate, while an empty list means that it can and holds no
  // state. The keys come in map order and include those whose text is empty or unreadable.
  StateKeys KeysOfStates() override {
    if (!_strategyStatesDocument->CanOperate()) {
      return std::nullopt;
    }
    std::vector<std::string> keys;
    for (const auto& entry : Serialized()) {
      keys.push_back(entry.first);
    }
    return keys;
  }
  void SetState(const std::string& key, TState value) override {
    if (!_strategyStatesDocument->CanOperate()) {
      return;
    }
    Serialized();
    // Reading with an empty default makes a missing and an unreadable state look alike. An
    // unreadable text is moved aside by this read, before the new text takes its key.
    TState held = GetState(key, TState{});
    // An equal state causes no document change. Without a comparer, or with nothing held, the
    // state is written; the comparer must cope with an empty second argument.
    if (held && _comparerState && _comparerState(held, value)) {
      return;
    }
    // Serialized before the caches change and before the value is moved from, so a throwing
    // serializer leaves the new state in neither of them.
    std::string text = _serializer->Serialize(value);
    _cachedStates[key] = std::move(value);
    (*SerializedStates)[key] = text;
    _strategyStatesDocument->AddChangeToDocument(key, std::move(text));
  }
  TState GetState(const std::string& key, TState defaultValue) override {
    if (!Has(key)) {
      return defaultValue;
    }
    if (auto cached = _cachedStates.find(key); cached != _cachedStates.end()) {
      return cached->second;
    }
    const StorageText text = (*SerializedStates)[key];
    // A null or empty text counts as no state, and its key is removed from the document as well.
    if (!text || text->empty()) {
      DeleteState(key);
      return defaultValue;
    }
    try {
      TState state = _serializer->Deserialize(*text, defaultValue);
      _cachedStates[key] = state;
      return state;
    } catch (const std::exception& e) {
      _logger->LogException(std::current_exception());
      Debugging::Console::LogWarning(std::string("Cant deserialize value ") + e.what());
    }
    if (!IsKeptAside(key)) {
      // The copy goes to the document only, so the new key is unknown here until ClearCacheOfData
      // forces another load.
      _strategyStatesDocument->AddChangeToDocument(key + kSuffixUnreadable, text);
      DeleteState(key);
    }
    return defaultValue;
  }
  void DeleteState(const std::string& key) override {
    if (!Has(key)) {
      return;
    }
    SerializedStates->erase(key);
    _cachedStates.erase(key);
    // An empty text is how a removal reaches the strategy. A key that is not held returns earlier
    // and causes no change.
    _strategyStatesDocument->AddChangeToDocument(key, std::nullopt);
  }
  bool Has(const std::string& key) override {
    // CanOperate has to be asked first, since Serialized would otherwise load, and then keep,
    // whatever the strategy gives before it can operate.
    return _strategyStatesDocument->CanOperate() && Serialized().contains(key);
  }
  void ClearCacheOfData() override {
    // Both go together: an object left in _cachedStates would win over the reloaded text in
    // GetState.
    SerializedStates.reset();
    _cachedStates.clear();
  }

  // The texts by key; absent until loaded and again after ClearCacheOfData.
  std::optional<std::map<std::string, StorageText>> SerializedStates;

 private:
  std::map<std::string, StorageText>& Serialized() {
    // Loads once; later document changes made elsewhere stay unseen until the next clear.
    if (!SerializedStates) {
      SerializedStates = _strategyStatesDocument->LoadStates();
    }
    return *SerializedStates;
  }
  // A text kept aside stays as it is, however often it fails.
  static bool IsKeptAside(const std::string& key) {
    const std::string suffix = kSuffixUnreadable;
    // The size test keeps the subtraction from wrapping. For "a_unreadable", 12 characters against
    // 11, the comparison starts at position 1 and matches.
    return key.size() >= suffix.size() && key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0;
  }

  Comparer _comparerState;
  std::shared_ptr<IStrategyStatesDocument<StorageText>> _strategyStatesDocument;
  std::shared_ptr<IInternalLogger> _logger;
  std::shared_ptr<Serialization::ISerializer<TState>> _serializer;
  std::map<std::string, TState> _cachedStates;
};

}  // namespace Orvalle::DataStorage
