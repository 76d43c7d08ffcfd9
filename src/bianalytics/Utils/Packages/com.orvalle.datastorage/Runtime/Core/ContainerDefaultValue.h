// The default of a value container: a fixed value, or a builder asked anew on every read.
#pragma once

#include <functional>
#include <utility>

namespace Orvalle::DataStorage {

template <class T>
class ContainerDefaultValue {
 public:
  using Builder = std::function<T()>;

  explicit ContainerDefaultValue(T value) : _value(std::move(value)) {}
  explicit ContainerDefaultValue(Builder builder) : _builder(std::move(builder)) {}

  // The builder's result is not remembered.
  T Get() const { return _builder ? _builder() : _value; }

 private:
  Builder _builder;
  T _value{};
};

}  // namespace Orvalle::DataStorage
