// The converter that only serializes.
#pragma once

#include <memory>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IConverterStorageData.h"
#include "bianalytics/Utils/Packages/com.orvalle.serialization/Runtime/ISerializer.h"

namespace Orvalle::DataStorage {

// Turns a value into text and back through the serializer it is built with. Serialize passes each
// value on, while Parse asks the serializer only for a text that is present and not empty. Nothing
// is kept between calls except the serializer itself.
template <class TSave>
class ConverterStorageDataSerialized : public IConverterStorageData<TSave> {
 public:
  explicit ConverterStorageDataSerialized(std::shared_ptr<Serialization::ISerializer<TSave>> serializer)
      : _serializer(Required(std::move(serializer), "serializer")) {}

  // The type's default for an empty or missing text, without asking the serializer.
  TSave Parse(const std::optional<std::string>& text) override {
    // Presence is tested first, because text->empty() on an empty optional is undefined.
    if (!text || text->empty()) {
      return TSave{};
    }
    return _serializer->Deserialize(*text, TSave{});
  }
  std::optional<std::string> Serialize(const TSave& value) override { return _serializer->Serialize(value); }

 private:
  std::shared_ptr<Serialization::ISerializer<TSave>> _serializer;
};

}  // namespace Orvalle::DataStorage
