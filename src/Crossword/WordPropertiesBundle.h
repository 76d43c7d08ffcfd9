// What the cloud database says of one word.
#pragma once

#include <optional>
#include <string>

// Holds one word's properties; the optional flags keep a value that was never given apart from one
// given as false.
struct WordPropertiesBundle {
  WordPropertiesBundle(std::optional<bool> inGame, std::string description, std::optional<bool> valid,
                       bool remote)
      : InGame(inGame), Description(std::move(description)), Valid(valid), Remote(remote) {}

  std::optional<bool> InGame;
  std::string Description;
  std::optional<bool> Valid;
  bool Remote = false;
};
