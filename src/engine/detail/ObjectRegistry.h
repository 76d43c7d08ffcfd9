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
  Object* Find(ObjectId id) const;

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint64_t serial = 0;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

}  // namespace engine::detail
