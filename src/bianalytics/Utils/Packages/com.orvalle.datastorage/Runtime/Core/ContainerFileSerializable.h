// One object kept in one text file: read on first use, rewritten whole, and swapped in on every change.
#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageValueEvents.h"
#include "bianalytics/Utils/Packages/com.orvalle.serialization/Runtime/SerializerEngineJson.h"
#include "engine/Files.h"

namespace Orvalle::DataStorage {

// A missing or unreadable file gives the factory's instance (else a new T), which is not written until a
// set. A file that does not parse is first copied aside under its name with "_unreadable". A save writes a
// temp file beside the file and renames it over the file, so the file is never torn. File failures are
// logged, never thrown. It never reloads: a holder that changed the file calls NotifyChangedExternally.
template <class T>
class ContainerFileSerializable final : public StorageValueEvents<std::shared_ptr<T>> {
 public:
  using Value = std::shared_ptr<T>;
  using InstanceFactory = std::function<Value()>;
  using Serializer = Serialization::ISerializer<std::optional<T>>;

  // No serializer: a SerializerEngineJson. Unless `lazyLoad`, reads the file at once.
  ContainerFileSerializable(std::filesystem::path filePath, std::shared_ptr<IInternalLogger> logger,
                            InstanceFactory instanceFactory = nullptr,
                            std::shared_ptr<Serializer> objectSerializer = nullptr, bool lazyLoad = true)
      : _filePath(std::move(filePath)),
        _logger(Required(std::move(logger), "logger")),
        _instanceFactory(std::move(instanceFactory)),
        _serializer(objectSerializer
                        ? std::move(objectSerializer)
                        : std::make_shared<Serialization::SerializerEngineJson<std::optional<T>>>()),
        _folderSave(_filePath.parent_path()) {
    if (!lazyLoad) {
      Load();
    }
  }

  Value GetValue() override {
    if (!_isLoaded) {
      Load();
    }
    return _value;
  }
  // The OnChanged listeners hear of the change before it is applied and get the value being replaced. An
  // empty state is kept in memory and leaves the file as it was.
  void SetValue(Value state) override {
    this->NotifyChanged();
    _value = std::move(state);
    Save();
  }

 private:
  void Load() {
    if (!engine::Files::Exists(_filePath)) {
      BuildInstance();
      return;
    }
    std::string text;
    try {
      text = engine::Files::ReadAllText(_filePath);
    } catch (...) {
      _logger->LogException(std::current_exception());
      BuildInstance();
      return;
    }
    try {
      std::optional<T> read = _serializer->Deserialize(text, std::nullopt);
      if (!read) {
        BuildInstance();
        return;
      }
      _value = std::make_shared<T>(std::move(*read));
      _isLoaded = true;
    } catch (...) {
      _logger->LogException(std::current_exception());
      KeepAside();
      BuildInstance();
    }
  }
  void KeepAside() {
    try {
      engine::Files::Copy(_filePath, std::filesystem::path(_filePath.string() + "_unreadable"));
    } catch (...) {
      _logger->LogException(std::current_exception());
    }
  }
  void BuildInstance() {
    Value built = _instanceFactory ? _instanceFactory() : nullptr;
    _value = built ? std::move(built) : std::make_shared<T>();
    _isLoaded = true;
  }
  void Save() {
    if (!_value) {
      return;
    }
    const std::string text = _serializer->Serialize(std::optional<T>(*_value));
    if (!_folderSave.empty() && !engine::Files::DirectoryExists(_folderSave)) {
      try {
        engine::Files::CreateDirectory(_folderSave);
      } catch (...) {
        _logger->LogException(std::current_exception());
      }
    }
    const std::filesystem::path temp(_filePath.string() + "____tmp");
    try {
      engine::Files::WriteAllText(temp, text);
      engine::Files::ReplaceWith(temp, _filePath);
    } catch (...) {
      _logger->LogException(std::current_exception());
    }
  }

  std::filesystem::path _filePath;
  std::shared_ptr<IInternalLogger> _logger;
  InstanceFactory _instanceFactory;
  std::shared_ptr<Serializer> _serializer;
  std::filesystem::path _folderSave;
  bool _isLoaded = false;
  Value _value;
};

}  // namespace Orvalle::DataStorage
