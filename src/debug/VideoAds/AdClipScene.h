// The scene "ad-clip": the staged board of the advertising clip, built from the current language's scene
// file (data/resources/AdClip/<code>.json) and played by its own timeline, for recording.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Color.h"

class AdClipScene {
 public:
  static constexpr std::string_view kSceneName = "ad-clip";
  // Names of the clip's objects, which its parts are found by.
  static constexpr const char* kViewName = "Video Ads Game View";
  static constexpr const char* kGridName = "Grid";
  static constexpr const char* kNoticeName = "Notice";

  // One point of the hand's path: seconds from the clip's start, and the position in cell units (column,
  // row from the top) of the board.
  struct HandKey {
    float time = 0;
    float x = 0;
    float y = 0;
  };
  struct Press {
    float press = 0;
    float unpress = 0;
  };
  struct Data {
    int columns = 0;
    int rows = 0;
    // One text per row, a letter per cell.
    std::vector<std::u16string> board;
    std::u16string title;
    bool enableWordBadge = true;
    bool enableMusic = true;
    float musicVolume = 1;
    engine::Color titleBackgroundColor;
    engine::Color titleForegroundColor;
    std::string cellClickSound;
    std::string foundWordSound;
    std::string titleSound;
    std::string music;
    std::vector<HandKey> hand;
    std::vector<Press> presses;
    float hideGridAt = 0;
    float titleAt = 0;
    float length = 0;
  };

  // The scene record, or none with the first fault named in `error`.
  static std::optional<Data> Parse(const nlohmann::json& record, std::string& error);
  // Registers the scene once for the run.
  static void Register();
};
