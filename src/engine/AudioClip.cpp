// Reading sound files into clips.
#include "engine/AudioClip.h"

#include <atomic>
#include <fstream>
#include <iterator>

#include "engine/Log.h"

namespace engine {

// Turns a file or a byte buffer into an immutable shared clip, giving each constructed clip the
// next number of an atomic counter so that clips can be made on several threads without sharing a
// serial.
AudioClip::AudioClip(std::string name, Bytes bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {
  static std::atomic<std::uint64_t> next{1};
  serial_ = next++;
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("the sound " + file.string() + " cannot be read; it stays silent");
    return nullptr;
  }
  // The extra parentheres around the first argument keep this from parsing as a function
  // declaration.
  Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return FromBytes(file.stem().string(), std::move(bytes));
}

std::shared_ptr<const AudioClip> AudioClip::FromBytes(std::string name, Bytes bytes) {
  return std::make_shared<const AudioClip>(std::move(name), std::move(bytes));
}

}  // namespace engine
