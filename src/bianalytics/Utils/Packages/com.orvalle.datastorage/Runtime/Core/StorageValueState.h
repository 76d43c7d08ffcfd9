// One object kept as serialized text under one key of a store, handed out live with change notifications.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IStorageValueStateLoader.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageValueContainerString.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageValueEvents.h"
#include "bianalytics/Utils/Packages/com.orvalle.serialization/Runtime/ISerializer.h"

namespace Orvalle::DataStorage {

// The suffix of the key under which a stored text that does not deserialize is kept aside.
inline constexpr std::string_view kUnreadableSuffix = "_unreadable";

// `T` is the stored record, `TReturn` the type handed out (T or a base of it). The state is read lazily,
// kept in memory and written back as text on every set; a merge or an external change of the store reloads
// it.
template <class T, class TReturn = T>
class StorageValueState : public StorageValueEvents<std::shared_ptr<TReturn>>,
                          public IStorageValueStateLoader {
 public:
  using Value = std::shared_ptr<TReturn>;
  using ProviderDefault = std::function<std::shared_ptr<T>()>;
  using Serializer = Serialization::ISerializer<std::optional<T>>;

  StorageValueState(std::shared_ptr<IStorage> storage, std::string keyStorage,
                    std::shared_ptr<Serializer> serializer, std::shared_ptr<IInternalLogger> logger,
                    ProviderDefault providerDefault = nullptr)
      : _keyStorage(std::move(keyStorage)),
        _serializer(Required(std::move(serializer), "serializer")),
        _logger(Required(std::move(logger), "logger")),
        _providerDefault(std::move(providerDefault)),
        _container(std::make_unique<StorageValueContainerString>(Required(std::move(storage), "storage"),
                                                                 true, _keyStorage, StorageText())) {
    _reload = _container->SubscribeOnChangedExternally([this](const StorageText&) { Reload(); });
  }
  StorageValueState(const StorageValueState&) = delete;
  StorageValueState& operator=(const StorageValueState&) = delete;

  // A missing state becomes the provider's object, else a new T, in memory only.
  Value GetValue() override {
    if (!_state) {
      LoadState();
    }
    if (!_state) {
      UseDefault();
    }
    return _state;
  }
  // A value that is absent or no T is ignored: nothing is written or raised.
  void SetValue(Value state) override {
    std::shared_ptr<T> record = AsRecord(std::move(state));
    if (!record) {
      return;
    }
    _state = record;
    _container->SetValue(_serializer->Serialize(std::optional<T>(*record)));
    this->NotifyChanged();
  }

  // A text that does not deserialize is logged, kept aside under the key with kUnreadableSuffix, and leaves
  // the state absent; the text under the key itself stays until the next set.
  void LoadState() override {
    StorageText text = _container->GetValue();
    _state = nullptr;
    if (!text || text->empty()) {
      return;
    }
    try {
      if (std::optional<T> record = _serializer->Deserialize(*text, std::nullopt)) {
        _state = std::make_shared<T>(std::move(*record));
      }
    } catch (...) {
      const std::string failure = ExceptionMessage(std::current_exception());
      _logger->LogException(std::make_exception_ptr(
          std::runtime_error("Cant parse json for key " + _keyStorage + " " + failure)));
      _container->Storage->SetString(_keyStorage + std::string(kUnreadableSuffix), text);
    }
  }

 private:
  static std::shared_ptr<T> AsRecord(Value value) {
    if constexpr (std::is_same_v<T, TReturn>) {
      return value;
    } else {
      return std::dynamic_pointer_cast<T>(std::move(value));
    }
  }
  void UseDefault() {
    std::shared_ptr<T> provided = _providerDefault ? _providerDefault() : nullptr;
    _state = provided ? std::move(provided) : std::make_shared<T>();
  }
  void Reload() {
    LoadState();
    if (!_state) {
      UseDefault();
    }
    this->NotifyChangedExternally();
  }

  std::string _keyStorage;
  std::shared_ptr<Serializer> _serializer;
  std::shared_ptr<IInternalLogger> _logger;
  ProviderDefault _providerDefault;
  std::unique_ptr<StorageValueContainerString> _container;
  std::shared_ptr<T> _state;
  engine::Subscription _reload;
};

}  // namespace Orvalle::DataStorage
