// The password-based text encryptor whose cipher text is Base64: AES-256-CBC with PKCS7 padding, the key and
// initialisation vector derived by PBKDF2-HMAC-SHA1 (1000 rounds, a fixed salt) from the SHA-256 of the
// password.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"
#include "bianalytics/Utils/Packages/com.orvalle.encrypt/Runtime/IEncryptor.h"

namespace Orvalle::Encrypt {

// Stored texts depend on this exact scheme, so it stays as it is, with its limits: the initialisation vector
// is fixed per password (equal texts give equal cipher texts) and nothing checks integrity (a changed cipher
// text may decrypt to other text instead of failing). Neither the password nor a plain text is ever logged.
class EncryptorBase64 : public IEncryptor {
 public:
  // Text encrypted under one salt can only be read with the same salt: it never changes.
  static constexpr std::array<std::uint8_t, 8> kSalt = {0x3a, 0x91, 0x5c, 0x07, 0xe4, 0x2b, 0x68, 0xd3};
  static constexpr int kIterations = 1000;

  // No password counts as the empty one. The key and vector are derived here once, since they depend on
  // nothing else; after that the encryptor may be used from several threads.
  EncryptorBase64(std::optional<std::string> password, std::shared_ptr<DataStorage::IInternalLogger> logger);

  std::optional<std::string> Encrypt(const std::optional<std::string>& plainText) override;
  // A text that is not Base64 (std::invalid_argument) or does not decrypt (CryptographicError) is logged
  // twice, first as a failure naming its length and ends, then the failure itself, which is then thrown.
  std::optional<std::string> Decrypt(const std::optional<std::string>& encryptedText) override;

 private:
  // The 48 bytes derived from the password: the key, then the initialisation vector.
  std::vector<std::uint8_t> _derived;
  std::shared_ptr<DataStorage::IInternalLogger> _logger;
};

// A cipher text that does not decrypt, or a failure of the cipher library.
class CryptographicError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Orvalle::Encrypt
