// Something that loads its data asynchronously, tells whether it has, and can drop it again; a host supplies
// it.
#pragma once

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/ResponseLoader.h"
#include "engine/Task.h"

namespace Orvalle::DataStorage {

class ILoaderAsync {
 public:
  virtual ~ILoaderAsync() = default;
  virtual engine::Task<ResponseLoader> Load() = 0;
  virtual bool IsLoaded() = 0;
  virtual void Clear() = 0;
};

}  // namespace Orvalle::DataStorage
