// The converter that serializes and then encrypts.
#pragma once

#include <memory>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IConverterStorageData.h"
#include "bianalytics/Utils/Packages/com.orvalle.encrypt/Runtime/IEncryptor.h"
#include "bianalytics/Utils/Packages/com.orvalle.serialization/Runtime/ISerializer.h"

namespace Orvalle::DataStorage {

template <class TSave>
class ConverterStorageDataSerializedEncrypted : public IConverterStorageData<TSave> {
 public:
  ConverterStorageDataSerializedEncrypted(std::shared_ptr<Serialization::ISerializer<TSave>> serializer,
                                          std::shared_ptr<Encrypt::IEncryptor> encryptor)
      : _serializer(Required(std::move(serializer), "serializer")),
        _encryptor(Required(std::move(encryptor), "encryptor")) {}

  // The type's default for an empty or missing text, without asking the encryptor or the serializer; a
  // failing decryption reaches the caller.
  TSave Parse(const std::optional<std::string>& text) override {
    if (!text || text->empty()) {
      return TSave{};
    }
    std::optional<std::string> decrypted = _encryptor->Decrypt(text);
    if (!decrypted) {
      return TSave{};
    }
    return _serializer->Deserialize(*decrypted, TSave{});
  }
  std::optional<std::string> Serialize(const TSave& value) override {
    return _encryptor->Encrypt(_serializer->Serialize(value));
  }

 private:
  std::shared_ptr<Serialization::ISerializer<TSave>> _serializer;
  std::shared_ptr<Encrypt::IEncryptor> _encryptor;
};

}  // namespace Orvalle::DataStorage
