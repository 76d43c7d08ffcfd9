// The one reader of the plant and battle-pass tables: a comma-separated text resource split into rows of
// typed cells, the header row dropped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plant {

// An empty position (beyond the header's width), a 32-bit integer, a 32-bit real or a text.
using CSVValue = std::variant<std::monostate, std::int32_t, float, std::string>;
using CSVRow = std::vector<CSVValue>;

class CSVReader {
 public:
  // The data rows of the text resource `path` (a name without extension, "Plants/PlantsConfig"), in file
  // order; empty when the resource is missing or has no data row.
  static std::vector<CSVRow> Read(std::string_view path);

  // The same rows, each passed through `convert`.
  template <class Convert>
  static auto Read(std::string_view path, Convert convert) {
    std::vector<decltype(convert(CSVRow{}))> results;
    for (CSVRow& row : Parse(LoadText(path))) {
      results.push_back(convert(std::move(row)));
    }
    return results;
  }

  // The data rows of a whole table text; Read applies it to the resource's text.
  static std::vector<CSVRow> Parse(std::string_view text);
  // The cells of one line as split, quotes not yet trimmed.
  static std::vector<std::string> SplitCells(std::string_view line);
  // One cell's value: quotes trimmed at both ends, backslashes dropped, then an integer, a real or the text.
  static CSVValue Convert(std::string_view cell);

 private:
  static std::string LoadText(std::string_view path);
};

}  // namespace plant
