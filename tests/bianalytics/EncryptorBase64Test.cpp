// The text encryptor: round trips, the pinned salt, logged failures, the converters' shortcut and the
// primitives against their standard vectors.
#include "bianalytics/Utils/Packages/com.orvalle.encrypt/Runtime/EncryptorBase64.h"

#include <gtest/gtest.h>

#include "bianalytics/RecordingLogger.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/ConverterStorageDataSerialized.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/ConverterStorageDataSerializedEncrypted.h"
#include "bianalytics/Utils/Packages/com.orvalle.encrypt/Runtime/CryptoPrimitives.h"
#include "bianalytics/Utils/Packages/com.orvalle.serialization/Runtime/SerializerJson.h"

namespace Orvalle::Encrypt {
namespace {

// Writes two digits for each byte, high half first, so 0x0f becomes "0f" and not "f". The digits
// are lower case because the expected texts are compared letter by letter.
std::string Hex(const CryptoPrimitives::Bytes& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string text;
  for (std::uint8_t b : bytes) {
    text += digits[b >> 4];
    text += digits[b & 15];
  }
  return text;
}

// Reads two digits at a time, "60" giving the byte 96. The text needs an even length: a last
// single digit would be taken as a byte of its own.
CryptoPrimitives::Bytes FromHex(std::string_view hex) {
  CryptoPrimitives::Bytes bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return bytes;
}

// Takes the raw bytes of the text without a terminating zero, which would otherwise change each
// digest and derived key.
CryptoPrimitives::Bytes BytesOf(std::string_view text) {
  return CryptoPrimitives::Bytes(text.begin(), text.end());
}

TEST(EncryptorBase64Test, RoundTripsTextsOfEveryKind) {
  bianalytics::testing::RecordingLogger log;
  EncryptorBase64 encryptor("secret", log.Logger());
  const std::string empty = *encryptor.Encrypt("");
  // Padding adds between 1 and 16 bytes, so a text shorter than 16 bytes fills one cipher block.
  // Base64 turns those 16 bytes into six groups of four characters, the last one padded: 24.
  EXPECT_EQ(empty.size(), 24u);
  EXPECT_EQ(encryptor.Decrypt(empty), "");
  std::string large;
  // 10240 bytes are exactly 640 blocks of 16, the case where the padding needs a block of its own.
  for (int i = 0; i < 10240; ++i) {
    large += static_cast<char>('a' + i % 26);
  }
  // The Cyrillic text and the emoji take several bytes per character in UTF-8, so they would come
  // back damaged if the encryptor worked on anything but whole byte sequences.
  for (const std::string& text : {std::string("Привет, мир"), large, std::string("\xF0\x9F\x98\x80 x")}) {
    EXPECT_EQ(encryptor.Decrypt(encryptor.Encrypt(text)), text);
  }
  // A missing text stays missing in both directions. It is not turned into an encrypted empty
  // text, and it logs no failure.
  EXPECT_EQ(encryptor.Encrypt(std::nullopt), std::nullopt);
  EXPECT_EQ(encryptor.Decrypt(std::nullopt), std::nullopt);
  // Nothing random enters the cipher text: password and text alone decide it. The pinned cipher
  // texts of the next test depend on this.
  EXPECT_EQ(encryptor.Encrypt("same"), encryptor.Encrypt("same"));
  EXPECT_EQ(EncryptorBase64(std::nullopt, log.Logger()).Encrypt("x"),
            EncryptorBase64("", log.Logger()).Encrypt("x"));
  EXPECT_TRUE(log.Failures().empty());
}

TEST(EncryptorBase64Test, GivesTheCipherTextOfItsFixedSalt) {
  bianalytics::testing::RecordingLogger log;
  EncryptorBase64 encryptor("secret", log.Logger());
  // The text has 21 bytes in UTF-8 (12 for the six Cyrillic letters and 9 for the rest), padded to
  // 32, which makes 44 Base64 characters. A change to the salt or the key derivation alters this
  // value and makes texts encrypted earlier unreadable.
  EXPECT_EQ(encryptor.Encrypt("Привет, storage"), "Qf2wqVSvKJRXwV/XxD0htJDgYk1pQwdaqklpt49T+R8=");
  EXPECT_EQ(encryptor.Encrypt(""), "eC9B15AhBj8jelo1XUDS3A==");
  EXPECT_EQ(encryptor.Decrypt("Qf2wqVSvKJRXwV/XxD0htJDgYk1pQwdaqklpt49T+R8="), "Привет, storage");
}

// The first log entry gives the length of the text and its first and last 16 characters. A text
// shorter than that appears whole in both places, as "abc!" does.
TEST(EncryptorBase64Test, ATextThatDoesNotDecryptIsLoggedTwiceAndThrown) {
  struct Case {
    std::string password;
    std::string text;
    std::string described;
  };
  // The cases fail at different stages: a wrong password, a character outside the alphabet, a line
  // break inside the text, too much padding, no cipher block at all, and valid Base64 whose 6
  // bytes are not a multiple of the 16-byte block.
  const std::vector<Case> cases = {
      {"wrong", "Qf2wqVSvKJRXwV/XxD0htJDgYk1pQwdaqklpt49T+R8=",
       "Decrypt exception: str length: 44; first symbols: Qf2wqVSvKJRXwV/X; last symbols: "
       "Qwdaqklpt49T+R8=; "},
      {"secret", "abc!", "Decrypt exception: str length: 4; first symbols: abc!; last symbols: abc!; "},
      {"secret", "Zm9v\nYmFy",
       "Decrypt exception: str length: 9; first symbols: Zm9v\nYmFy; last symbols: Zm9v\nYmFy; "},
      {"secret", "A===", "Decrypt exception: str length: 4; first symbols: A===; last symbols: A===; "},
      {"secret", "", "Decrypt exception: str length: 0; first symbols: ; last symbols: ; "},
      {"secret", "Zm9vYmFy",
       "Decrypt exception: str length: 8; first symbols: Zm9vYmFy; last symbols: Zm9vYmFy; "},
  };
  for (const Case& c : cases) {
    // A new logger for each case, so that the count of two below belongs to one failed call.
    bianalytics::testing::RecordingLogger log;
    EncryptorBase64 encryptor(c.password, log.Logger());
    EXPECT_ANY_THROW(encryptor.Decrypt(c.text)) << c.text;
    const std::vector<std::string> failures = log.Failures();
    // ASSERT stops the test here when the count differs, so failures[0] is not read from an empty
    // list. Only the first entry has its text pinned.
    ASSERT_EQ(failures.size(), 2u) << c.text;
    EXPECT_EQ(failures[0], c.described);
  }
}

TEST(EncryptorBase64Test, TheConvertersSkipEmptyTextsAndRoundTripValues) {
  bianalytics::testing::RecordingLogger log;
  auto serializer = std::make_shared<Serialization::SerializerJson<std::vector<int>>>();
  auto encryptor = std::make_shared<EncryptorBase64>("pw", log.Logger());
  DataStorage::ConverterStorageDataSerializedEncrypted<std::vector<int>> encrypted(serializer, encryptor);
  DataStorage::ConverterStorageDataSerialized<std::vector<int>> plain(serializer);
  // Decrypt itself logs and throws on an empty text, so the encrypted converter has to answer for
  // a missing or empty text before it reaches the encryptor. The empty failure list below confirms
  // that it does.
  for (const std::optional<std::string>& none :
       {std::optional<std::string>(), std::optional<std::string>("")}) {
    EXPECT_TRUE(encrypted.Parse(none).empty());
    EXPECT_TRUE(plain.Parse(none).empty());
  }
  EXPECT_TRUE(log.Failures().empty());
  EXPECT_EQ(plain.Serialize({1, 2}), "[1,2]");
  EXPECT_EQ(encrypted.Parse(encrypted.Serialize({1, 2})), (std::vector<int>{1, 2}));
  // The stored form is the plain JSON text passed through the encryptor. Comparing the two works
  // only because encryption gives the same result each time.
  EXPECT_EQ(*encrypted.Serialize({1, 2}), *encryptor->Encrypt("[1,2]"));
  // The converter does not turn bad input into an empty value: the exception reaches the caller of
  // Parse.
  EXPECT_THROW(encrypted.Parse("not base64!"), std::invalid_argument);
}

TEST(EncryptorBase64Test, ThePrimitivesMeetTheirStandardVectors) {
  EXPECT_EQ(Hex(CryptoPrimitives::Sha256(BytesOf("abc"))),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Hex(CryptoPrimitives::Pbkdf2HmacSha1(BytesOf("password"), BytesOf("salt"), 1, 20)),
            "0c60c80f961f0e71f3a9b524af6012062fe037a6");
  // One round checks the basic construction, and 4096 rounds check that the results of the rounds
  // are combined correctly. The 20 bytes asked for are one full SHA-1 output.
  EXPECT_EQ(Hex(CryptoPrimitives::Pbkdf2HmacSha1(BytesOf("password"), BytesOf("salt"), 4096, 20)),
            "4b007901b765489abead49d926f721d065a429c1");
  const auto key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  const auto iv = FromHex("000102030405060708090a0b0c0d0e0f");
  const auto block = FromHex("6bc1bee22e409f96e93d7e117393172a");
  const auto cipher = CryptoPrimitives::AesCbc(key, iv, block, true);
  // A plain text of exactly one block gets a full block of padding, hence 16 + 16 = 32 bytes. The
  // standard vector has no padding, so only the first 16 bytes are compared with it.
  ASSERT_EQ(cipher.size(), 32u);
  EXPECT_EQ(Hex(CryptoPrimitives::Bytes(cipher.begin(), cipher.begin() + 16)),
            "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
  EXPECT_EQ(CryptoPrimitives::AesCbc(key, iv, cipher, false), block);

  // Lengths of 0, 1, 2, 3 and 6 bytes cover each possible ending: no padding, two signs and one
  // sign.
  const std::vector<std::pair<std::string, std::string>> base64 = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
  for (const auto& [text, encoded] : base64) {
    EXPECT_EQ(CryptoPrimitives::ToBase64(BytesOf(text)), encoded);
    EXPECT_EQ(CryptoPrimitives::FromBase64(encoded), BytesOf(text));
  }
  // Decoding is strict. It refuses a length that is not a multiple of four, too many padding
  // signs, padding in the middle, white space in front or behind, and the "-" of the URL alphabet.
  for (const char* bad : {"Zg=", "Zg", "Z===", "====", "Zm9v=Zm9", " Zm9", "Zm-v", "Zm9v\n"}) {
    EXPECT_THROW(CryptoPrimitives::FromBase64(bad), std::invalid_argument) << bad;
  }
}

}  // namespace
}  // namespace Orvalle::Encrypt
