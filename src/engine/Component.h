// The base of every behaviour attached to a game object: lifecycle callbacks, routines and delayed calls.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;

namespace detail {
class World;
}

// Callback order: Awake and OnEnable when the component is added to an active object (or when its object
// first becomes active); Start before its first Update; then each frame Update and LateUpdate while it is
// enabled and its object active; OnDisable when either stops; OnDestroy once, at the end of the frame of
// Destroy. Routines and delayed calls belong to the component and end at its OnDisable and OnDestroy.
class Component : public Object {
 public:
  ~Component() override;

  // The object this component is attached to; valid for the component's whole life, even in its constructor.
  GameObject& gameObject() const { return *gameObject_; }
  const std::string& Name() const;
  bool CompareTag(std::string_view tag) const;

  bool Enabled() const { return enabled_; }
  // Disabling calls OnDisable (when its object is active) and ends its routines and delayed calls.
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Runs the routine's first step at once, up to its first wait. On an inactive or disabled component it logs
  // an error and returns an empty handle (the routine never runs).
  Coroutine StartCoroutine(Routine routine);
  // Stops a routine started on this component; ignores empty, ended or foreign handles.
  void StopCoroutine(const Coroutine& routine);
  void StopAllCoroutines();

  // Calls `call` once after `seconds` of scaled time, in the routines stage (after routines). Refused with an
  // error on an inactive or disabled component.
  void Invoke(std::string name, double seconds, std::function<void()> call);
  // Calls `call` after `delay` and then every `rate` seconds of scaled time, at most once per frame.
  void InvokeRepeating(std::string name, double delay, double rate, std::function<void()> call);
  // Cancels every pending delayed call of this component with that name, or all of them.
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

 protected:
  // Components are made by GameObject::AddComponent only.
  Component();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class detail::World;
  void Schedule(std::string name, double delay, double rate, std::function<void()> call);

  GameObject* gameObject_;  // the owner, which outlives its components
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable has run without a matching OnDisable
  bool started_ = false;
};

}  // namespace engine

// The template members above are defined beside GameObject, which they need complete.
#include "engine/GameObject.h"
