// Turns a stored value into the text kept in a file and back.
#pragma once

#include <optional>
#include <string>

namespace Orvalle::DataStorage {

template <class TSave>
class IConverterStorageData {
 public:
  virtual ~IConverterStorageData() = default;
  virtual TSave Parse(const std::optional<std::string>& text) = 0;
  virtual std::optional<std::string> Serialize(const TSave& value) = 0;
};

}  // namespace Orvalle::DataStorage
