// A state store over the engine's settings store, each state kept as its serialized text.
#pragma once

#include <memory>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IStorageStates.h"
#include "bianalytics/Utils/Packages/com.orvalle.serialization/Runtime/SerializerJson.h"
#include "engine/Settings.h"

namespace Orvalle::DataStorage {

// Never asks the settings store to save.
template <class TState>
class StorageStatesPrefs final : public IStorageStates<TState> {
 public:
  // No serializer: a SerializerJson without settings.
  StorageStatesPrefs(std::shared_ptr<IInternalLogger> logger,
                     std::shared_ptr<Serialization::ISerializer<TState>> serializer)
      : _logger(Required(std::move(logger), "logger")),
        _serializer(serializer ? std::move(serializer)
                               : std::make_shared<Serialization::SerializerJson<TState>>()) {}

  // The settings store cannot list its keys: NotSupportedError.
  StateKeys KeysOfStates() override {
    throw NotSupportedError("The settings store cannot list the keys of its entries.");
  }
  void SetState(const std::string& key, TState value) override {
    engine::Settings::Current().SetString(key, _serializer->Serialize(value));
  }
  // A text that does not deserialize is logged and answers the default; the entry stays.
  TState GetState(const std::string& key, TState defaultValue) override {
    engine::Settings& prefs = engine::Settings::Current();
    if (!prefs.HasKey(key)) {
      return defaultValue;
    }
    try {
      return _serializer->Deserialize(prefs.GetString(key), defaultValue);
    } catch (...) {
      _logger->LogException(std::current_exception());
      return defaultValue;
    }
  }
  void DeleteState(const std::string& key) override {
    engine::Settings& prefs = engine::Settings::Current();
    if (prefs.HasKey(key)) {
      prefs.DeleteKey(key);
    }
  }
  bool Has(const std::string& key) override { return engine::Settings::Current().HasKey(key); }

 private:
  std::shared_ptr<IInternalLogger> _logger;
  std::shared_ptr<Serialization::ISerializer<TState>> _serializer;
};

}  // namespace Orvalle::DataStorage
