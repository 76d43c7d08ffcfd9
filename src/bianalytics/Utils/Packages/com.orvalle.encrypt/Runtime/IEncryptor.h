// Turns a text into cipher text and back.
#pragma once

#include <optional>
#include <string>

namespace Orvalle::Encrypt {

class IEncryptor {
 public:
  virtual ~IEncryptor() = default;
  // No text for no text.
  virtual std::optional<std::string> Encrypt(const std::optional<std::string>& plainText) = 0;
  virtual std::optional<std::string> Decrypt(const std::optional<std::string>& encryptedText) = 0;
};

}  // namespace Orvalle::Encrypt
