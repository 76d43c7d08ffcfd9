// The one home of all process state: objects, scenes, registries, time, queues and the game's statics.
#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct ProcessCore;
ProcessCore& Core();
}  // namespace detail

class Process {
 public:
  // The current run; made on first use. Main thread only.
  static Process& Current();
  // Ends this run and begins a new one in the same program: destroys every object (OnDisable, OnDestroy),
  // stops routines, delayed calls and Task coroutines, drops queued work, frame hooks and registrations,
  // destroys the statics of State<T> in reverse order of creation and restarts time. Keeps the clock and
  // whatever lives outside the process (files, the settings store). Refused, with an error, inside a frame.
  static void Reset();

  // The process-wide instance of T (a game singleton's or class's statics), made on first use and destroyed
  // by Reset; valid until then.
  template <class T>
  T& State() {
    if (void* found = FindState(typeid(T))) {
      return *static_cast<T*>(found);
    }
    return *static_cast<T*>(AddState(typeid(T), new T(), [](void* state) { delete static_cast<T*>(state); }));
  }
  // The instance of T if one was made in this run, else nullptr.
  template <class T>
  T* FindState() {
    return static_cast<T*>(FindState(typeid(T)));
  }

  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

 private:
  friend detail::ProcessCore& detail::Core();
  struct StateSlot {
    std::type_index type;
    void* state;
    void (*destroy)(void*);
  };

  Process();
  void* FindState(std::type_index type) const;
  void* AddState(std::type_index type, void* state, void (*destroy)(void*));
  void Teardown();

  std::unique_ptr<detail::ProcessCore> core_;
  std::vector<StateSlot> states_;
};

}  // namespace engine
