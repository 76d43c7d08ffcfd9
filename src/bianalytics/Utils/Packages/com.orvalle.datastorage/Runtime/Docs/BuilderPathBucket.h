// A bucket's file: its id as the file name inside a root folder.
#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IBuilderPathBucket.h"

namespace Orvalle::DataStorage {

class BuilderPathBucket : public IBuilderPathBucket {
 public:
  explicit BuilderPathBucket(std::string rootFolder) : _rootFolder(std::move(rootFolder)) {}
  std::string BuildPath(const std::string& id) override {
    return (std::filesystem::path(_rootFolder) / id).string();
  }

 private:
  std::string _rootFolder;
};

}  // namespace Orvalle::DataStorage
