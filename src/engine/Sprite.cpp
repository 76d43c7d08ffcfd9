// Sprites are found through the run's sprite library.
#include "engine/Sprite.h"

#include <utility>

#include "engine/Process.h"
#include "engine/detail/SpriteLibrary.h"

namespace engine {

// Keeps a sprite's name, file, size and border as given. Find and Register both go to the one
// SpriteLibrary in the current Process's state, so a registered sprite is found by later lookups.
Sprite::Sprite(std::string name, std::filesystem::path file, Vector2 size, SpriteBorder border)
    : name_(std::move(name)), file_(std::move(file)), size_(size), border_(border) {}

const Sprite* Sprite::Find(std::string_view name) {
  return Process::Current().State<detail::SpriteLibrary>().Find(name);
}

const Sprite* Sprite::Register(std::string_view name, const std::filesystem::path& file) {
  return Process::Current().State<detail::SpriteLibrary>().Register(name, file);
}

}  // namespace engine
