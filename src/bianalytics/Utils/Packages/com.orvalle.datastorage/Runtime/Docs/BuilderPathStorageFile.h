// The companions of a lines file beside it, under its name with a suffix.
#pragma once

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IBuilderPathStorageFile.h"

namespace Orvalle::DataStorage {

class BuilderPathStorageFile : public IBuilderPathStorageFile {
 public:
  static constexpr const char* kSuffixTemp = "____tmp";
  static constexpr const char* kSuffixBackup = "____backup";

  std::string BuildPathTemp(const std::string& pathMain) override { return pathMain + kSuffixTemp; }
  std::string BuildPathBackupReplace(const std::string& pathMain) override {
    return pathMain + kSuffixBackup;
  }
};

}  // namespace Orvalle::DataStorage
