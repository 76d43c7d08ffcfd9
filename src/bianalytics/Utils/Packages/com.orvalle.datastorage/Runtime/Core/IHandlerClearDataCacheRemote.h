// Drops every cached value so that the next reads go to the backing store.
#pragma once

namespace Orvalle::DataStorage {

class IHandlerClearDataCacheRemote {
 public:
  virtual ~IHandlerClearDataCacheRemote() = default;
  virtual void ClearCacheOfData() = 0;
};

}  // namespace Orvalle::DataStorage
