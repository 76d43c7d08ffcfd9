// A document for tests that applies each field change to its own map at once and counts its changes and
// deletes.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IDocumentStored.h"

namespace bianalytics::testing {

class MemoryDocument : public Orvalle::DataStorage::IDocumentStored {
 public:
  using FieldMap = Orvalle::DataStorage::FieldMap;
  using FieldValue = Orvalle::DataStorage::FieldValue;

  explicit MemoryDocument(std::string id = "doc", FieldMap fields = {})
      : id_(std::move(id)), fields_(std::move(fields)) {}

  const std::string& Id() const override { return id_; }
  FieldMap GetData() override {
    std::lock_guard lock(mutex_);
    return fields_;
  }
  std::optional<FieldValue> GetField(const std::string& key) override {
    std::lock_guard lock(mutex_);
    auto found = fields_.find(key);
    return found == fields_.end() ? std::nullopt : std::optional<FieldValue>(found->second);
  }
  // An absent value removes the field.
  void AddFieldChange(const std::string& key, FieldValue value) override {
    std::lock_guard lock(mutex_);
    ++changes;
    if (value.IsAbsent()) {
      fields_.erase(key);
    } else {
      fields_[key] = std::move(value);
    }
  }
  void Delete() override { ++deletes; }

  int changes = 0;
  int deletes = 0;

 private:
  std::string id_;
  std::mutex mutex_;
  FieldMap fields_;
};

}  // namespace bianalytics::testing
