// The encryptor's standard functions over libcrypto.
#include "bianalytics/Utils/Packages/com.orvalle.encrypt/Runtime/CryptoPrimitives.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "bianalytics/Utils/Packages/com.orvalle.encrypt/Runtime/EncryptorBase64.h"

namespace Orvalle::Encrypt {

// Wraps libcrypto in stateless functions that take views of bytes and return fresh buffers.
// EncryptorBase64 chains them: the SHA-256 of a password feeds PBKDF2, the derived bytes are split
// into the key and vector for AesCbc, and Base64 carries the cipher text as text. Key derivation
// and cipher failures throw CryptographicError, while malformed Base64 throws
// std::invalid_argument.
CryptoPrimitives::Bytes CryptoPrimitives::Sha256(std::span<const std::uint8_t> data) {
  Bytes digest(SHA256_DIGEST_LENGTH);
  SHA256(data.data(), data.size(), digest.data());
  return digest;
}

CryptoPrimitives::Bytes CryptoPrimitives::Pbkdf2HmacSha1(std::span<const std::uint8_t> password,
                                                         std::span<const std::uint8_t> salt, int iterations,
                                                         int length) {
  Bytes stream(static_cast<std::size_t>(length));
  if (PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password.data()), static_cast<int>(password.size()),
                        salt.data(), static_cast<int>(salt.size()), iterations, EVP_sha1(), length,
                        stream.data()) != 1) {
    throw CryptographicError("the key derivation failed");
  }
  return stream;
}

CryptoPrimitives::Bytes CryptoPrimitives::AesCbc(std::span<const std::uint8_t> key,
                                                 std::span<const std::uint8_t> iv,
                                                 std::span<const std::uint8_t> input, bool encrypt) {
  // The library reads both through bare pointers without their sizes, so a shorter span would be
  // read past its end.
  if (key.size() != 32 || iv.size() != 16) {
    throw CryptographicError("AES-256-CBC needs a 32-byte key and a 16-byte vector");
  }
  // Owned from here, so the context is freed on every throw below as well as on return.
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                          EVP_CIPHER_CTX_free);
  if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                                    encrypt ? 1 : 0) != 1) {
    throw CryptographicError("the cipher could not be set up");
  }
  // One spare block, because PKCS7 always adds 1 to 16 bytes: 5 bytes encrypt to 16, and 16 bytes
  // to 32.
  Bytes output(input.size() + 16);
  int written = 0;
  if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                       static_cast<int>(input.size())) != 1) {
    throw CryptographicError("the cipher failed");
  }
  int finished = 0;
  // Writes the padded last block when encrypting; when decrypting, checks and strips the padding.
  // A cipher text that is not whole blocks also fails here.
  if (EVP_CipherFinal_ex(context.get(), output.data() + written, &finished) != 1) {
    throw CryptographicError("Padding is invalid and cannot be removed.");
  }
  // Only now is the real length known: 32 cipher bytes holding 20 bytes of text give 16 from the
  // update and 4 from the final step.
  output.resize(static_cast<std::size_t>(written + finished));
  return output;
}

std::string CryptoPrimitives::ToBase64(std::span<const std::uint8_t> bytes) {
  // Four characters for each started group of three bytes: 4 bytes give 8. The library also writes
  // a closing NUL, which lands on the string's own terminator.
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                     static_cast<int>(bytes.size()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

CryptoPrimitives::Bytes CryptoPrimitives::FromBase64(const std::string& text) {
  auto isAlphabet = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
  };
  std::size_t padding = 0;
  // Counting up to 3 is enough to tell too much padding; the size test keeps the index valid for
  // empty text.
  while (padding < text.size() && padding < 3 && text[text.size() - 1 - padding] == '=') {
    ++padding;
  }
  // Checked beforehand because the library's decoder tolerates white space around the text; an "="
  // before the trailing padding is refused too.
  if (text.size() % 4 != 0 || padding > 2 ||
      !std::all_of(text.begin(), text.end() - static_cast<std::ptrdiff_t>(padding), isAlphabet)) {
    throw std::invalid_argument("The input is not a valid Base-64 string");
  }
  Bytes bytes(text.size() / 4 * 3);
  const int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                     static_cast<int>(text.size()));
  if (length < 0) {
    throw std::invalid_argument("The input is not a valid Base-64 string");
  }
  // The decoder counts padding as zero bytes: "TQ==" decodes to 3 bytes, and taking off 2 leaves
  // the single real one.
  bytes.resize(static_cast<std::size_t>(length) - padding);
  return bytes;
}

}  // namespace Orvalle::Encrypt
