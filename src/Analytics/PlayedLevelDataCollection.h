// The stored wrapper of every play record: {"_playedLevelDataArray":[...]}.
#pragma once

#include <tuple>
#include <vector>

#include "Analytics/PlayedLevelData.h"
#include "engine/JsonFields.h"

class PlayedLevelDataCollection {
 public:
  PlayedLevelDataCollection() = default;
  explicit PlayedLevelDataCollection(std::vector<PlayedLevelData> records)
      : _playedLevelDataArray(std::move(records)) {}

  // The records as a new list.
  std::vector<PlayedLevelData> collection() const { return _playedLevelDataArray; }

  static constexpr auto Fields() {
    return std::tuple{
        engine::Field("_playedLevelDataArray", &PlayedLevelDataCollection::_playedLevelDataArray)};
  }

 private:
  std::vector<PlayedLevelData> _playedLevelDataArray;
};
