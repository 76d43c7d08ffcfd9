// The framework's per-key object store: whole states of one type under text keys.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Orvalle::DataStorage {

// What a store throws for an operation it cannot perform.
class NotSupportedError : public std::logic_error {
 public:
  explicit NotSupportedError(const std::string& message = "Specified method is not supported.")
      : std::logic_error(message) {}
};

// The keys of a store's states; absent when the store has none to tell.
using StateKeys = std::optional<std::vector<std::string>>;

template <class T>
class IStorageStates {
 public:
  virtual ~IStorageStates() = default;
  // Read when called, so it lists the keys held at that moment.
  virtual StateKeys KeysOfStates() = 0;
  virtual void SetState(const std::string& key, T value) = 0;
  // `defaultValue` when the store holds no state of the key.
  virtual T GetState(const std::string& key, T defaultValue) = 0;
  virtual void DeleteState(const std::string& key) = 0;
  virtual bool Has(const std::string& key) = 0;
};

template <class T>
class IFactoryStorageStates {
 public:
  virtual ~IFactoryStorageStates() = default;
  // A new store; may give none.
  virtual std::shared_ptr<IStorageStates<T>> CreateStateContainer() = 0;
};

}  // namespace Orvalle::DataStorage
