// Assets of the read-only data folder (data/assets/) loaded by key off the main thread, polled through an
// operation with a status.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Paths.h"

namespace engine {

namespace detail {
struct AssetState;
}

enum class AssetStatus { None, Loading, Succeeded, Failed };

// A load request; copies share it. Poll it from the main thread (or Wait); no callback runs on its own.
// A default-constructed operation stands for no request: status None, never done.
class AssetOperation {
 public:
  AssetOperation() = default;
  explicit AssetOperation(std::shared_ptr<detail::AssetState> state);

  // The key it was requested with.
  std::string Key() const;
  AssetStatus Status() const;
  // True once it Succeeded or Failed.
  bool IsDone() const;
  // Share of the file read so far, 0 to 1; 1 once done.
  float Progress() const;
  // Blocks until done; for loads the caller must have before going on (the frame is held meanwhile).
  void Wait() const;

  // The loaded bytes; empty until Succeeded. Valid while this operation or a copy of it lives.
  const Bytes& Data() const;
  // The loaded bytes as text; empty until Succeeded.
  std::string Text() const;
  // The loaded bytes parsed as JSON; empty, with a log line, when not Succeeded or malformed.
  std::optional<nlohmann::json> Json() const;
  // Why it Failed; empty otherwise.
  std::string Error() const;

 private:
  std::shared_ptr<detail::AssetState> state_;
};

class Assets {
 public:
  // Starts loading the asset `key`: a path under data/assets/, with or without its extension ("Videos/intro"
  // finds Videos/intro.clip when no other file is named so). A missing, ambiguous or unreadable asset, or a
  // key leaving the folder, ends Failed with a log line.
  static AssetOperation Load(std::string_view key);
};

}  // namespace engine
