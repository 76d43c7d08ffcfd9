// Internal: the slot table that turns an ObjectId into the living object, or nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Object.h"

namespace engine::detail {

class ObjectRegistry {
 public:
  ObjectId Add(Object* object);
  // Idempotent: removing a gone id does nothing.
  void Remove(ObjectId id);
  // How many objects have been removed in the program: while it stands still, no object has gone.
  static std::uint64_t Removals() { return removals_; }
  // Inline: every handle dereference comes here, many thousand times a frame.
  Object* Find(ObjectId id) const {
    if (id.serial == 0 || id.index >= slots_.size() || slots_[id.index].serial != id.serial) {
      return nullptr;
    }
    return slots_[id.index].object;
  }

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint64_t serial = 0;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  static inline std::uint64_t removals_ = 0;
};

}  // namespace engine::detail
