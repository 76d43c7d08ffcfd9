// A sound as loaded from a file: its name and encoded bytes (WAV, Ogg Vorbis or MP3), decoded by the backend
// that plays it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Paths.h"

namespace engine {

class AudioClip : public std::enable_shared_from_this<AudioClip> {
 public:
  // The clip in `file`, named by the file's stem; null, with a log line, when it cannot be read.
  static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& file);
  // A clip of these bytes (a sound read from elsewhere, or made by a test).
  static std::shared_ptr<const AudioClip> FromBytes(std::string name, Bytes bytes);

  AudioClip(std::string name, Bytes bytes);

  const std::string& Name() const { return name_; }
  const Bytes& Data() const { return bytes_; }
  // Unique among the clips of this program, so backends can keep what they decoded.
  std::uint64_t Serial() const { return serial_; }

 private:
  std::string name_;
  Bytes bytes_;
  std::uint64_t serial_;
};

}  // namespace engine
