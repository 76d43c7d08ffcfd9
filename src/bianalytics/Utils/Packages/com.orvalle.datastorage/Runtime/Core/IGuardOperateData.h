// Says whether a store may be read or written now.
#pragma once

namespace Orvalle::DataStorage {

class IGuardOperateData {
 public:
  virtual ~IGuardOperateData() = default;
  virtual bool CanOperateRead() = 0;
  virtual bool CanOperateWrite() = 0;
};

}  // namespace Orvalle::DataStorage
