// The word files' unscrambling and a few small utility functions of the words subsystem.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace Words {

class Utils {
 public:
  // The characters RandomString draws from: no "I" and no "l", which read alike.
  static constexpr std::string_view CharsSet = "ABCDEFGHJKLMNOPQRSTUVWXYZ0123456789abcdefghijkmnopqrstuvwxyz";

  // Unscrambles the bytes in place (byte i becomes stored - i - kScrambleKey, modulo 256) and decodes them as
  // UTF-8; ill-formed sequences become U+FFFD.
  static std::string Unzip(std::vector<std::uint8_t>& bytes);
  // Unzip over the text's own bytes, which spares a large file's copy.
  static void UnzipInPlace(std::string& text);
  // Unscrambles bytes that stand at `fileOffset` in their file, without decoding them: a large file read in
  // pieces.
  static void UnscrambleAt(std::span<std::uint8_t> bytes, std::size_t fileOffset);
  // True when the bytes are well-formed UTF-8 (shortest forms, no surrogates, at most U+10FFFF).
  static bool IsWellFormedUtf8(std::string_view text);
  // The UTF-8 bytes of the text, scrambled: the inverse of Unzip.
  static std::vector<std::uint8_t> Zip(std::string_view text);

  // (valueMax - valueMin) x p + valueMin plus a scatter between scatterMin and scatterMax at p (0.35 of it
  // for pattern 1, none for pattern 0), p being percent capped at 1; rounded half to even, truncated after +
  // 0.01.
  static int32_t calculateFactor(float percent, int32_t valueMin, int32_t valueMax, int32_t scatterMin,
                                 int32_t scatterMax, int32_t scatterPattern);
  // Activates or deactivates each object.
  static void SetActive(std::span<engine::GameObject* const> objects, bool active);
  // Activates or deactivates the object of each component.
  static void SetActive(std::span<engine::Component* const> components, bool active);
  // Lower-cases every text in place (invariant simple case mapping) and returns them.
  static std::vector<std::string>& ToLower(std::vector<std::string>& strings);
  // The reals between "|" separators, empty parts dropped; 0 for a part that is no number.
  static std::vector<float> FloatArrayFromCustomString(std::string_view text);
  // Each real in its shortest text, followed by "|".
  static std::string FloatArrayToCustomString(std::span<const float> array);
  // A copy of newScores whose first lastAvailableLevel entries come from oldScores (as far as both reach).
  static std::vector<float> MergeScores(std::span<const float> oldScores, std::span<const float> newScores,
                                        int32_t lastAvailableLevel);
  // `length` characters of CharsSet drawn with the engine's shared random generator.
  static std::string RandomString(int32_t length);
};

}  // namespace Words
