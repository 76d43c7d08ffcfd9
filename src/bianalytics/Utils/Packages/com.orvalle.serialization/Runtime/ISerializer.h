// Turns values of one type into text and back, so a store can be given the serializer that suits them.
#pragma once

#include <string>
#include <string_view>

namespace Orvalle::Serialization {

template <class T>
class ISerializer {
 public:
  virtual ~ISerializer() = default;
  // The writer's failure reaches the caller.
  virtual std::string Serialize(const T& value) = 0;
  // `defaultValue` when the text holds no value; text the reader rejects throws.
  virtual T Deserialize(std::string_view value, T defaultValue) = 0;
};

}  // namespace Orvalle::Serialization
