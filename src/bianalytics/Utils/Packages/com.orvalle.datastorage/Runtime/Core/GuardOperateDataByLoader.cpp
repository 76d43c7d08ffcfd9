// The loader guard's required loader.
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/GuardOperateDataByLoader.h"

#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"

namespace Orvalle::DataStorage {

// Refuses an empty loader with std::invalid_argument naming "loader", so the guard's two checks
// can call through the pointer without testing it.
GuardOperateDataByLoader::GuardOperateDataByLoader(std::shared_ptr<ILoaderAsync> loader)
    : _loader(Required(std::move(loader), "loader")) {}

}  // namespace Orvalle::DataStorage
