// Tells an optional type from others, for serializers that write an empty optional as null.
#pragma once

#include <optional>
#include <type_traits>

namespace Orvalle::Serialization::detail {

template <class T>
struct IsOptional : std::false_type {};
template <class U>
struct IsOptional<std::optional<U>> : std::true_type {};

}  // namespace Orvalle::Serialization::detail
