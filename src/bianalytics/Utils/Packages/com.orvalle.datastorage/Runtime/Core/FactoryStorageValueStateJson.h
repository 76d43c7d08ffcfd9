// Makes value states over one store, each with a serializer of its own.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageValueState.h"
#include "bianalytics/Utils/Packages/com.orvalle.serialization/Runtime/SerializerJson.h"

namespace Orvalle::DataStorage {

// The factory of value states: CreateProviderState<T>(key, logger) and CreateProviderState<T, TReturn>(key,
// logger). Its operations are generic, so in C++ it is a concept rather than a base class.
template <class Factory>
concept IFactoryStorageValueState = requires(Factory factory, std::string key,
                                             std::shared_ptr<IInternalLogger> logger) {
  {
    factory.template CreateProviderState<int>(key, logger)
    } -> std::same_as<std::unique_ptr<StorageValueState<int>>>;
};

// The serializer factory's default: a new SerializerJson without settings for each call.
struct SerializerFactoryJson {
  template <class T>
  std::shared_ptr<Serialization::ISerializer<std::optional<T>>> Create() const {
    return std::make_shared<Serialization::SerializerJson<std::optional<T>>>();
  }
};

// `SerializerFactory` gives a new serializer of any record type through Create<T>().
template <class SerializerFactory = SerializerFactoryJson>
class FactoryStorageValueStateJson {
 public:
  explicit FactoryStorageValueStateJson(std::shared_ptr<IStorage> storage,
                                        SerializerFactory serializerFactory = SerializerFactory())
      : _storage(Required(std::move(storage), "storage")), _serializerFactory(std::move(serializerFactory)) {}

  // No default provider: a missing state reads as a new T.
  template <class T, class TReturn = T>
  std::unique_ptr<StorageValueState<T, TReturn>> CreateProviderState(
      const std::string& key, std::shared_ptr<IInternalLogger> logger) {
    return std::make_unique<StorageValueState<T, TReturn>>(
        _storage, key, _serializerFactory.template Create<T>(), std::move(logger));
  }

 private:
  std::shared_ptr<IStorage> _storage;
  SerializerFactory _serializerFactory;
};

static_assert(IFactoryStorageValueState<FactoryStorageValueStateJson<>>);

}  // namespace Orvalle::DataStorage
