// The one way a lower library reaches behaviour built above it: an interface whose inert default answers
// until the program's wiring installs the real one with Use, and the list of every seam for the wiring test.
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Process.h"

namespace engine {

// A seam as the list shows it: its name and whether this run's wiring has filled it.
struct SeamEntry {
  std::string_view name;
  bool (*filled)();
};

class Seams {
 public:
  // Every seam that linked code reaches, in no particular order; each lists itself before main.
  static const std::vector<SeamEntry>& All();
  // Lists `entry`; Seam<> calls it once per seam type.
  static bool Add(SeamEntry entry);
};

// The base of a seam's interface: `class X : public engine::Seam<X, InertX>` with
// `static constexpr std::string_view kSeamName = "X";`. `Inert` (the interface itself when its own bodies
// are the inert ones) answers until Use installs another; each run starts inert.
template <class Interface, class Inert = Interface>
class Seam {
 public:
  // The implementation of this run. Valid until the next Use or the end of the run.
  static Interface& Current() {
    static_cast<void>(&kListed);
    Slot& slot = Process::Current().State<Slot>();
    if (!slot.current) {
      slot.current = std::make_shared<Inert>();
    }
    return *slot.current;
  }
  // Installs `implementation` for this run; nullptr restores the inert one and leaves the seam unfilled.
  static void Use(std::shared_ptr<Interface> implementation) {
    static_cast<void>(&kListed);
    Slot& slot = Process::Current().State<Slot>();
    slot.filled = implementation != nullptr;
    slot.current = std::move(implementation);
  }
  // True once Use installed an implementation in this run.
  static bool Filled() {
    const Slot* slot = Process::Current().FindState<Slot>();
    return slot != nullptr && slot->filled;
  }

 protected:
  Seam() = default;

 private:
  struct Slot {
    std::shared_ptr<Interface> current;
    bool filled = false;
  };
  static inline const bool kListed = Seams::Add({Interface::kSeamName, &Filled});
};

}  // namespace engine
