// Reads a value state from its store again.
#pragma once

namespace Orvalle::DataStorage {

class IStorageValueStateLoader {
 public:
  virtual ~IStorageValueStateLoader() = default;
  virtual void LoadState() = 0;
};

}  // namespace Orvalle::DataStorage
