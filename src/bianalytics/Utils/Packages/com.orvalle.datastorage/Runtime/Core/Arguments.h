// The argument-missing failure of constructors whose collaborator must be given.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Orvalle::DataStorage {

// `pointer` itself; std::invalid_argument naming the parameter when it is empty.
template <class Pointer>
Pointer Required(Pointer pointer, std::string_view parameter) {
  if (!pointer) {
    throw std::invalid_argument("Value cannot be null. (Parameter '" + std::string(parameter) + "')");
  }
  return pointer;
}

}  // namespace Orvalle::DataStorage
