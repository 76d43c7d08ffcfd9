// Wrappers of the Android runtime's handles: calls, field reads and static field reads with typed results.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "services/AndroidRuntime.h"

namespace Orvalle::BuildInfo {

// Wraps Android runtime handles so that calls and field reads return typed C++ values. Each access
// first passes Native, which refuses a null handle, and then As, which turns the runtime's variant
// into the requested type. Both report failure with the same exception type as the runtime's own
// errors, so one catch covers them. Results that are objects come back in a wrapper derived from
// this very template, hence the forward declaration.
class AndroidNativeBridgeObject;

template <class TNative>
class AndroidNativeBridgeGeneric {
 public:
  explicit AndroidNativeBridgeGeneric(TNative nativeObject) : _nativeObject(std::move(nativeObject)) {}

  // Worth asking after CallObject or GetStaticObject, since both may wrap a null handle without
  // throwing; the error would come only at the next use.
  bool IsNull() const { return _nativeObject == nullptr; }

  template <class T, class... Args>
  T Call(std::string_view methodName, Args&&... arguments) const {
    // Every argument is converted to a runtime value first, so only types that AndroidJavaValue
    // can be built from compile.
    return As<T>(Native().Call(methodName, {services::AndroidJavaValue(std::forward<Args>(arguments))...}));
  }
  template <class T>
  T Get(std::string_view fieldName) const {
    return As<T>(Native().Get(fieldName));
  }
  template <class T>
  T GetStatic(std::string_view fieldName) const {
    return As<T>(Native().GetStatic(fieldName));
  }
  // The resulting runtime object, wrapped anew.
  template <class... Args>
  AndroidNativeBridgeObject CallObject(std::string_view methodName, Args&&... arguments) const;
  AndroidNativeBridgeObject GetStaticObject(std::string_view fieldName) const;

 protected:
  const services::AndroidJavaObject& Native() const {
    // Follows Java, where using a null reference raises this exception; without the test the
    // dereference would be undefined behaviour.
    if (_nativeObject == nullptr) {
      throw services::AndroidJavaException("java.lang.NullPointerException: a null handle was used");
    }
    return *_nativeObject;
  }

  // An integer, a text that may be null, or an object handle; any other shape is the runtime's error.
  template <class T>
  static T As(services::AndroidJavaValue value) {
    if constexpr (std::is_same_v<T, std::optional<std::string>>) {
      // A monostate stands for Java's null. Only an optional text and a handle can express it; for
      // other types, such as an integer, it falls through to Take and throws.
      if (std::holds_alternative<std::monostate>(value)) {
        return std::nullopt;
      }
      return Take<std::string>(std::move(value));
    } else if constexpr (std::is_same_v<T, services::AndroidJavaHandle>) {
      if (std::holds_alternative<std::monostate>(value)) {
        return nullptr;
      }
      return Take<services::AndroidJavaHandle>(std::move(value));
    } else {
      return Take<T>(std::move(value));
    }
  }

  TNative _nativeObject;

 private:
  template <class T>
  static T Take(services::AndroidJavaValue value) {
    // The held type must match exactly, with no conversion between number types. Moving out is
    // fine because `value` is this function's own copy.
    if (T* held = std::get_if<T>(&value)) {
      return std::move(*held);
    }
    throw services::AndroidJavaException("java.lang.ClassCastException: unexpected result type");
  }
};

// An object handle, which may be null.
class AndroidNativeBridgeObject : public AndroidNativeBridgeGeneric<services::AndroidJavaHandle> {
 public:
  explicit AndroidNativeBridgeObject(services::AndroidJavaHandle handle)
      : AndroidNativeBridgeGeneric(std::move(handle)) {}
};

// A class handle made from a fully qualified Android class name.
class AndroidNativeBridgeClass : public AndroidNativeBridgeGeneric<services::AndroidJavaHandle> {
 public:
  // Nested classes are named with a dollar sign, as in "android.os.Build$VERSION".
  explicit AndroidNativeBridgeClass(std::string_view className)
      : AndroidNativeBridgeGeneric(services::AndroidRuntime::FindClass(className)) {}
};

// Defined down here because the body needs the complete AndroidNativeBridgeObject, which is only
// declared when the template is written.
template <class TNative>
template <class... Args>
AndroidNativeBridgeObject AndroidNativeBridgeGeneric<TNative>::CallObject(std::string_view methodName,
                                                                          Args&&... arguments) const {
  return AndroidNativeBridgeObject(
      Call<services::AndroidJavaHandle>(methodName, std::forward<Args>(arguments)...));
}

template <class TNative>
AndroidNativeBridgeObject AndroidNativeBridgeGeneric<TNative>::GetStaticObject(
    std::string_view fieldName) const {
  return AndroidNativeBridgeObject(GetStatic<services::AndroidJavaHandle>(fieldName));
}

}  // namespace Orvalle::BuildInfo
