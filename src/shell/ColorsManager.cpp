// Hexadecimal colour texts and the picked tile colour.
#include "shell/ColorsManager.h"

#include <stdexcept>
#include <string>

#include "engine/Handle.h"
#include "engine/Process.h"
#include "engine/Random.h"

namespace {

// Turns hexadecimal text into colours and keeps one tile colour drawn at random from a list. Awake
// puts the component into a handle in the process state and Instance reads that handle back, so a
// later Awake replaces the earlier component. Parsing is static and needs no live component.
struct ColorsManagerStatics {
  engine::Handle<ColorsManager> instance;
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

// Reads two characters at `at` without a length test, so the caller must check the size first.
// "8E" gives 8 * 16 + 14 = 142.
std::uint8_t HexPair(std::string_view hex, std::size_t at) {
  const int high = HexDigit(hex[at]);
  const int low = HexDigit(hex[at + 1]);
  if (high < 0 || low < 0) {
    throw std::invalid_argument("HexToColor: '" + std::string(hex.substr(at, 2)) + "' in '" +
                                std::string(hex) + "' is no pair of hexadecimal digits");
  }
  return static_cast<std::uint8_t>(high * 16 + low);
}

}  // namespace

ColorsManager* ColorsManager::Instance() {
  return engine::Process::Current().State<ColorsManagerStatics>().instance.Get();
}

void ColorsManager::UpdateCurrentColor() {
  if (colors.empty()) {
    return;
  }
  // The empty test above must come first, as an empty list has no valid index.
  pickedCharTileColor_ = colors[engine::Random::Range(0, static_cast<int>(colors.size()))];
}

std::optional<engine::Color32> ColorsManager::HexToColor(std::string_view hex) {
  if (hex.size() < 6) {
    throw std::invalid_argument("HexToColor: '" + std::string(hex) +
                                "' has fewer than six hexadecimal digits");
  }
  return engine::Color32{HexPair(hex, 0), HexPair(hex, 2), HexPair(hex, 4), 255};
}

void ColorsManager::Awake() {
  engine::Process::Current().State<ColorsManagerStatics>().instance = this;
}
