// The conversions of the plant and battle-pass tables' cells into their columns' values: a bad enumeration or
// colour is logged and defaulted, any other cell that cannot give its value stops the table's load.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/Console.h"
#include "engine/Color.h"
#include "lang/DateTime.h"
#include "lang/NumberText.h"
#include "plant/CSVReader.h"
#include "plant/PlantTypes.h"

namespace plant {

// Thrown by a conversion that stops the load; the loaders let it end the whole table step.
class PlantTableLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PlantTableVector {
  float x = 0;
  float y = 0;
  friend bool operator==(const PlantTableVector&, const PlantTableVector&) = default;
};

struct PlantTablePrice {
  ResourceItem type = ResourceItem::Coin;
  std::int32_t amount = 0;
  friend bool operator==(const PlantTablePrice&, const PlantTablePrice&) = default;
};

// One cell of a row, named by its column and the table's resource name for error lines.
class PlantTableCell {
 public:
  PlantTableCell(const CSVRow& row, std::size_t column, std::string_view table);

  std::string Text() const;
  std::int32_t Int() const;
  std::int64_t Long() const;
  bool Bool() const;
  // A member by name (or by its value's number); a cell naming none logs `error` and gives member 0.
  template <class E>
  E Enum(std::string_view error) const {
    Required();
    return EnumFromText<E>(Text(), error);
  }
  // With the enumeration's own error line "Can not parse enum NAME from string of TABLE".
  template <class E>
  E Enum() const {
    return Enum<E>(EnumError(EnumMembers<E>::kName, table_));
  }
  // HTML notation; one that is no colour logs the colour error and gives transparent black.
  engine::Color Colour() const;
  PlantTableVector Vector() const;
  // Exactly "dd/MM/yyyy", that day at 00:00.
  lang::DateTime Date() const;
  // "ITEM,AMOUNT": the item by the enumeration rule (its error line `error`), the amount an integer.
  PlantTablePrice Price(std::string_view error) const;
  // Split at commas and spaces, empty pieces dropped.
  std::vector<std::string> IdList() const;

  static std::string EnumError(std::string_view enumName, std::string_view table);

  template <class E>
  static E EnumFromText(const std::string& text, std::string_view error) {
    if (const E* member = FindEnumMember<E>(text)) {
      return *member;
    }
    if (auto number = lang::NumberText::TryParseInt32(text)) {
      for (const auto& member : EnumMembers<E>::kMembers) {
        if (static_cast<std::int32_t>(member.second) == *number) {
          return member.second;
        }
      }
    }
    Debugging::Console::LogError(error);
    return static_cast<E>(0);
  }

 private:
  const CSVValue& Value() const;
  const CSVValue& Required() const;
  [[noreturn]] void Fail(std::string_view why) const;

  const CSVRow& row_;
  std::size_t column_;
  std::string_view table_;
};

}  // namespace plant
