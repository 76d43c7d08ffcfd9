// Each column kind's reading of a cell, and the reasons that stop a table's load.
#include "plant/PlantTableCell.h"

#include "engine/ColorUtility.h"
#include "lang/Convert.h"
#include "plant/PlantRecordText.h"
#include "plant/PointReal.h"

namespace plant {
namespace {

// Turns one cell, held as empty, integer, float or text, into the value its column calls for. Each
// reader goes through Value, which checks that the row reaches the column, and those that cannot
// do with a blank cell call Required first. Compound kinds take the cell's Text and cut it into
// pieces with the splitter below, which never yields an empty piece. Fail is the single exit for a
// stopped load, and it throws.
std::vector<std::string> SplitDroppingEmpty(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  std::string piece;
  for (char c : text) {
    if (separators.find(c) != std::string_view::npos) {
      if (!piece.empty()) {
        pieces.push_back(std::move(piece));
      }
      // A moved-from string has an unspecified value, so it is cleared before the next piece is
      // gathered.
      piece.clear();
    } else {
      piece += c;
    }
  }
  if (!piece.empty()) {
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

}  // namespace

// The row is kept by reference and the table name as a view, so both must outlive the cell.
PlantTableCell::PlantTableCell(const CSVRow& row, std::size_t column, std::string_view table)
    : row_(row), column_(column), table_(table) {}

std::string PlantTableCell::EnumError(std::string_view enumName, std::string_view table) {
  return "Can not parse enum " + std::string(enumName) + " from string of " + std::string(table);
}

const CSVValue& PlantTableCell::Value() const {
  if (column_ >= row_.size()) {
    Fail("the row has no such column");
  }
  return row_[column_];
}

// Only the monostate alternative counts as empty; a cell that holds a zero-length string passes
// and is judged by the conversion itself.
const CSVValue& PlantTableCell::Required() const {
  const CSVValue& value = Value();
  if (std::holds_alternative<std::monostate>(value)) {
    Fail("the cell is empty");
  }
  return value;
}

// The column is the zero-based index: column 3 of a table "plants" gives "Can not read column 3 of
// plants: the cell is empty".
void PlantTableCell::Fail(std::string_view why) const {
  throw PlantTableLoadError("Can not read column " + std::to_string(column_) + " of " + std::string(table_) +
                            ": " + std::string(why));
}

// Numbers are turned back into text so that text conversions also work on cells held as numbers:
// an integer 3 becomes "3", and Enum then finds PlantRarityType::Epic by its value.
std::string PlantTableCell::Text() const {
  const CSVValue& value = Value();
  if (const auto* integer = std::get_if<std::int32_t>(&value)) {
    return lang::NumberText::ToString(*integer);
  }
  if (const auto* real = std::get_if<float>(&value)) {
    return lang::NumberText::ToString(*real);
  }
  if (const auto* text = std::get_if<std::string>(&value)) {
    return *text;
  }
  return {};
}

std::int32_t PlantTableCell::Int() const {
  const CSVValue& value = Value();
  if (const auto* integer = std::get_if<std::int32_t>(&value)) {
    return *integer;
  }
  if (const auto* real = std::get_if<float>(&value)) {
    try {
      return lang::Convert::ToInt32(*real);
    } catch (const std::overflow_error&) {
      Fail("the number is outside the 32-bit range");
    }
  }
  if (const auto* text = std::get_if<std::string>(&value)) {
    auto integer = lang::NumberText::TryParseInt32(*text);
    if (!integer) {
      Fail("\"" + *text + "\" is no integer");
    }
    return *integer;
  }
  // An empty cell passes Value and matches no branch, so it counts as 0 and does not stop the
  // load.
  return 0;
}

// Widens Int's result, so the 32-bit range and the 0 for an empty cell hold here too.
std::int64_t PlantTableCell::Long() const {
  return Int();
}

bool PlantTableCell::Bool() const {
  const CSVValue& value = Value();
  if (const auto* integer = std::get_if<std::int32_t>(&value)) {
    return *integer != 0;
  }
  if (const auto* real = std::get_if<float>(&value)) {
    return *real != 0.0F;
  }
  if (const auto* text = std::get_if<std::string>(&value)) {
    auto read = PlantRecordText::TryReadBool(*text);
    if (!read) {
      Fail("\"" + *text + "\" is no boolean");
    }
    return *read;
  }
  return false;
}

engine::Color PlantTableCell::Colour() const {
  std::string text = Text();
  engine::Color color{0, 0, 0, 0};
  if (!engine::ColorUtility::TryParseHtmlString(text, color)) {
    Debugging::Console::LogError("Can not parse color hex " + text + " from string of " +
                                 std::string(table_));
    // A fresh colour is returned, so nothing the failed parse may have written into color gets
    // out.
    return engine::Color{0, 0, 0, 0};
  }
  return color;
}

// Pieces past the second are ignored: "1.5,2,9" gives {1.5, 2}, while "1.5," leaves one piece and
// fails.
PlantTableVector PlantTableCell::Vector() const {
  Required();
  std::vector<std::string> pieces = SplitDroppingEmpty(Text(), ",");
  if (pieces.size() < 2) {
    Fail("a vector needs two numbers");
  }
  auto x = ReadPointReal(pieces[0]);
  auto y = ReadPointReal(pieces[1]);
  if (!x || !y) {
    Fail("a vector piece is no number");
  }
  return {*x, *y};
}

lang::DateTime PlantTableCell::Date() const {
  Required();
  std::string text = Text();
  auto date = lang::DateTime::TryParseExact(text, "dd/MM/yyyy");
  if (!date) {
    Fail("\"" + text + "\" is no date of the form dd/MM/yyyy");
  }
  return *date;
}

PlantTablePrice PlantTableCell::Price(std::string_view error) const {
  Required();
  std::vector<std::string> pieces = SplitDroppingEmpty(Text(), ",");
  if (pieces.size() < 2) {
    Fail("a price needs an item and an amount");
  }
  // The amount is checked before the item is looked up, so a bad amount throws without the
  // enumeration's error being logged first.
  auto amount = lang::NumberText::TryParseInt32(pieces[1]);
  if (!amount) {
    Fail("the price's amount is no integer");
  }
  return {EnumFromText<ResourceItem>(pieces[0], error), *amount};
}

// Spaces separate here, unlike in Vector and Price, so an id cannot contain one: "a, b,,c" gives
// a, b and c. A cell of separators alone gives an empty list.
std::vector<std::string> PlantTableCell::IdList() const {
  Required();
  return SplitDroppingEmpty(Text(), ", ");
}

}  // namespace plant
