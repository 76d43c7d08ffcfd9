// The one home of all process state: objects, scenes, registries, time, queues and the game's statics.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct ProcessCore;
ProcessCore& Core();

// One object per type, so its address names the type: unlike typeid, two types of the same name in
// different unnamed namespaces get different keys under every compiler and standard library.
template <class T>
inline constexpr char StateKey = 0;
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
    if (void* found = FindState(&detail::StateKey<T>)) {
      return *static_cast<T*>(found);
    }
    return *static_cast<T*>(
        AddState(&detail::StateKey<T>, new T(), [](void* state) { delete static_cast<T*>(state); }));
  }
  // The instance of T if one was made in this run, else nullptr.
  template <class T>
  T* FindState() {
    return static_cast<T*>(FindState(&detail::StateKey<T>));
  }

  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

 private:
  friend detail::ProcessCore& detail::Core();
  struct StateSlot {
    const char* key;
    void* state;
    void (*destroy)(void*);
  };

  Process();
  void* FindState(const char* key) const;
  void* AddState(const char* key, void* state, void (*destroy)(void*));
  void Teardown();
  void DestroyStates();

  std::unique_ptr<detail::ProcessCore> core_;
  std::vector<StateSlot> states_;
};

}  // namespace engine
