// The guard that lets reads and writes through exactly while its loader reports its data loaded.
#pragma once

#include <memory>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IGuardOperateData.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/ILoaderAsync.h"

namespace Orvalle::DataStorage {

class GuardOperateDataByLoader : public IGuardOperateData {
 public:
  explicit GuardOperateDataByLoader(std::shared_ptr<ILoaderAsync> loader);
  // Both ask the loader anew on every call.
  bool CanOperateRead() override { return _loader->IsLoaded(); }
  bool CanOperateWrite() override { return _loader->IsLoaded(); }

 private:
  std::shared_ptr<ILoaderAsync> _loader;
};

}  // namespace Orvalle::DataStorage
