// Internal: the slot table behind handles.
#include "engine/detail/ObjectRegistry.h"

namespace engine::detail {
namespace {

// Serials never repeat in the program, so a handle from an earlier run can never match a new object.
std::uint64_t NextSerial() {
  static std::uint64_t next = 0;
  return ++next;
}

}  // namespace

ObjectId ObjectRegistry::Add(Object* object) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  slot.object = object;
  slot.serial = NextSerial();
  return ObjectId{index, slot.serial};
}

void ObjectRegistry::Remove(ObjectId id) {
  if (id.serial == 0 || id.index >= slots_.size() || slots_[id.index].serial != id.serial) {
    return;
  }
  slots_[id.index] = Slot{};
  free_.push_back(id.index);
  ++removals_;
}

}  // namespace engine::detail
