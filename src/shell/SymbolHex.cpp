// The hexagon avatar view.
#include "shell/SymbolHex.h"

#include <vector>

#include "core/Console.h"
#include "shell/PlayerIcons.h"

namespace {

void Show(engine::Image* image, const std::vector<std::string>& pictures, int index, const char* what) {
  if (image == nullptr) {
    return;
  }
  // The sign is tested first because a negative index cast to size_t would become huge. With an
  // empty list every index lands here, 0 included, so the error is logged then too.
  if (index < 0 || static_cast<std::size_t>(index) >= pictures.size()) {
    Debugging::Console::LogError("Avatar " + std::string(what) + " " + std::to_string(index) +
                                 " is not among the " + std::to_string(pictures.size()) +
                                 " of the avatar set; the first is shown");
    index = 0;
  }
  // Enabling is set both ways, so an image hidden for an empty list comes back once there are
  // pictures. The test below keeps index 0 from reaching into an empty list.
  image->SetEnabled(!pictures.empty());
  if (!pictures.empty()) {
    image->SetSprite(pictures[static_cast<std::size_t>(index)]);
  }
}

}  // namespace

SymbolHex& SymbolHex::Create(engine::GameObject& parent, std::string name, float size) {
  return Build<SymbolHex>(parent, std::move(name), size);
}

// Only stores the handles and draws nothing; the pictures come with the next RenewHex, and until
// then Show skips the missing images.
void SymbolHex::SetImages(engine::Image* background, engine::Image* symbol) {
  _bg = background;
  _symbol = symbol;
}

void SymbolHex::SetPlayerIcon(int symbol, int bg, bool forceRenew) {
  symbolIndex_ = symbol;
  bgIndex_ = bg;
  if (forceRenew) {
    RenewHex();
  }
}

void SymbolHex::RenewHex() {
  const PlayerIcons& icons = PlayerIcons::Instance();
  Show(_symbol.Get(), icons.Symbols, symbolIndex_, "symbol");
  Show(_bg.Get(), icons.Backgrounds, bgIndex_, "background");
}

void SymbolHex::OnEnable() {
  RenewHex();
}
