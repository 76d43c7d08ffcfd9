// A reference to a game object or component that may outlive its target and then reads as empty.
#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/Object.h"

namespace engine {

namespace detail {
// The living object with this id, or nullptr.
Object* LookupObject(ObjectId id);
}  // namespace detail

// Thrown when an empty handle is dereferenced; the frame loop logs it like any escaped exception.
class MissingReferenceError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

template <class T>
class Handle {
  static_assert(std::is_base_of_v<Object, T>, "Handle refers to game objects and components");

 public:
  Handle() = default;
  Handle(T* target)
      : id_(target != nullptr ? target->Id() : ObjectId{}) {}  // implicit: a pointer reads as a handle
  Handle(T& target) : id_(target.Id()) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : id_(other.Id()) {}

  // The target, or nullptr once it has been destroyed; valid until the end of this frame.
  T* Get() const { return static_cast<T*>(detail::LookupObject(id_)); }
  explicit operator bool() const { return Get() != nullptr; }
  // The target; throws MissingReferenceError when it is gone.
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (target == nullptr) {
      throw MissingReferenceError(std::string("a Handle to ") + typeid(T).name() +
                                  " was used after its target was destroyed; test it with if (handle) first");
    }
    return *target;
  }
  ObjectId Id() const { return id_; }
  // Same target identity (two empty handles of destroyed targets differ).
  bool operator==(const Handle& other) const { return id_ == other.id_; }
  void Reset() { id_ = {}; }

 private:
  ObjectId id_;
};

}  // namespace engine
