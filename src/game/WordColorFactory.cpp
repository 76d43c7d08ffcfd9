// The found-word colours and their published instance.
#include "game/WordColorFactory.h"

#include "engine/Handle.h"
#include "engine/Palette.h"
#include "engine/Process.h"
#include "engine/Random.h"

namespace {
// Keeps a palette and a current index into it, and raises an event when the index is set. Awake
// fills an empty palette before it publishes the instance and draws the random start, since the
// draw needs at least one colour.
struct FactoryState {
  engine::Handle<WordColorFactory> instance;
};
}  // namespace

WordColorFactory* WordColorFactory::Instance() {
  return engine::Process::Current().State<FactoryState>().instance.Get();
}

void WordColorFactory::Awake() {
  if (colors.empty()) {
    colors.assign(engine::palette::kFoundWordColors.begin(), engine::palette::kFoundWordColors.end());
  }
  engine::Process::Current().State<FactoryState>().instance = this;
  ResetColor();
}

void WordColorFactory::SetColors(std::vector<engine::Color> palette) {
  colors = std::move(palette);
  SetColorIndex(_colorIndex);
}

void WordColorFactory::ResetColor() {
  _colorIndex = engine::Random::Range(0, static_cast<int>(colors.size()));
  colorChanged_.InvokeLoggingErrors();
}

void WordColorFactory::SetColorIndex(int index) {
  const int size = static_cast<int>(colors.size());
  // The second modulo lifts negative remainders: with 5 colours, -1 leaves -1, then 4. The size
  // must not be zero.
  _colorIndex = ((index % size) + size) % size;
  colorChanged_.InvokeLoggingErrors();
}

engine::Color WordColorFactory::GetColor() const {
  return colors.at(static_cast<std::size_t>(_colorIndex));
}
