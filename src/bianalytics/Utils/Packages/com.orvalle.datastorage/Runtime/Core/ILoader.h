// Something that loads its data once and tells whether it has.
#pragma once

namespace Orvalle::DataStorage {

class ILoader {
 public:
  virtual ~ILoader() = default;
  virtual void Load() = 0;
  virtual bool IsLoaded() = 0;
};

}  // namespace Orvalle::DataStorage
