// A slot's backup beside its main file: the main path, ".bak" and the slot number.
#pragma once

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IBuilderPathBackup.h"

namespace Orvalle::DataStorage {

class BuilderPathBackup : public IBuilderPathBackup {
 public:
  std::string BuildPathBackup(const std::string& pathMain, int id) override {
    return pathMain + ".bak" + std::to_string(id);
  }
};

}  // namespace Orvalle::DataStorage
