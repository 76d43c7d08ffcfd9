// The encryptor's key derivation and its logged decryption failures.
#include "bianalytics/Utils/Packages/com.orvalle.encrypt/Runtime/EncryptorBase64.h"

#include <algorithm>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "bianalytics/Utils/Packages/com.orvalle.encrypt/Runtime/CryptoPrimitives.h"
#include "lang/Utf.h"

namespace Orvalle::Encrypt {
namespace {

using Bytes = CryptoPrimitives::Bytes;

std::span<const std::uint8_t> BytesOf(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The key (the first 32 bytes) and the vector (the next 16) of the stream derived from the password.
Bytes Derive(const std::string& password) {
  return CryptoPrimitives::Pbkdf2HmacSha1(CryptoPrimitives::Sha256(BytesOf(password)), EncryptorBase64::kSalt,
                                          EncryptorBase64::kIterations, 48);
}

Bytes Cipher(const Bytes& derived, std::span<const std::uint8_t> input, bool encrypt) {
  return CryptoPrimitives::AesCbc(std::span(derived).first(32), std::span(derived).subspan(32, 16), input,
                                  encrypt);
}

// The failure that names a cipher text by its length and ends, counted in UTF-16 characters; a text under
// 16 characters is shown whole at both ends.
std::string DescribeCipherText(const std::string& text) {
  const std::u16string units = lang::Utf::ToUtf16(text);
  const std::size_t shown = std::min<std::size_t>(16, units.size());
  return "Decrypt exception: str length: " + std::to_string(units.size()) +
         "; first symbols: " + lang::Utf::ToUtf8(units.substr(0, shown)) +
         "; last symbols: " + lang::Utf::ToUtf8(units.substr(units.size() - shown)) + "; ";
}

}  // namespace

EncryptorBase64::EncryptorBase64(std::optional<std::string> password,
                                 std::shared_ptr<DataStorage::IInternalLogger> logger)
    : _derived(Derive(std::move(password).value_or(""))),
      _logger(DataStorage::Required(std::move(logger), "logger")) {}

std::optional<std::string> EncryptorBase64::Encrypt(const std::optional<std::string>& plainText) {
  if (!plainText) {
    return std::nullopt;
  }
  return CryptoPrimitives::ToBase64(Cipher(_derived, BytesOf(*plainText), true));
}

std::optional<std::string> EncryptorBase64::Decrypt(const std::optional<std::string>& encryptedText) {
  if (!encryptedText) {
    return std::nullopt;
  }
  try {
    const Bytes plain = Cipher(_derived, CryptoPrimitives::FromBase64(*encryptedText), false);
    // Ill-formed UTF-8 reads as U+FFFD, as the platform's decoder gives it.
    return lang::Utf::ToUtf8(lang::Utf::ToUtf16(std::string(plain.begin(), plain.end())));
  } catch (const std::exception&) {
    _logger->LogException(std::make_exception_ptr(std::runtime_error(DescribeCipherText(*encryptedText))));
    _logger->LogException(std::current_exception());
    throw;
  }
}

}  // namespace Orvalle::Encrypt
