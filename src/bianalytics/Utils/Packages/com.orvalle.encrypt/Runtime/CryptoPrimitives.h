// The standard functions the text encryptor is made of, over libcrypto: SHA-256, PBKDF2 with HMAC-SHA1,
// AES-256-CBC with PKCS7 padding, and strict Base64.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Orvalle::Encrypt {

class CryptoPrimitives {
 public:
  using Bytes = std::vector<std::uint8_t>;

  static Bytes Sha256(std::span<const std::uint8_t> data);
  static Bytes Pbkdf2HmacSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                              int iterations, int length);
  // A 32-byte key and a 16-byte vector; a cipher text whose padding is wrong throws CryptographicError.
  static Bytes AesCbc(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                      std::span<const std::uint8_t> input, bool encrypt);
  // The standard alphabet with padding.
  static std::string ToBase64(std::span<const std::uint8_t> bytes);
  // Only the standard alphabet in whole groups of four, at most two padding characters at the end;
  // std::invalid_argument for anything else.
  static Bytes FromBase64(const std::string& text);
};

}  // namespace Orvalle::Encrypt
