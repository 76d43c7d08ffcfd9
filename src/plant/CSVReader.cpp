// Line and cell splitting and the typed conversion of each cell.
#include "plant/CSVReader.h"

#include <optional>
#include <system_error>

#include "engine/Paths.h"
#include "engine/Resources.h"
#include "lang/NumberText.h"
#include "plant/PointReal.h"

namespace plant {
namespace {

constexpr char kQuote = '"';

// Lines end at CR LF, LF CR, LF or CR, tried in that order, so an empty line stays an empty text.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    lines.push_back(text.substr(start, i - start));
    bool pair = i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c;
    i += pair ? 2 : 1;
    start = i;
  }
  lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

std::vector<CSVRow> CSVReader::Read(std::string_view path) {
  return Parse(LoadText(path));
}

// A missing table is the loaders' to report, so the engine's own line for a missing file is not provoked.
std::string CSVReader::LoadText(std::string_view path) {
  std::string file = std::string(path) + ".csv";
  auto inside = engine::Paths::Inside(engine::Paths::ResourcesDir(), file);
  std::error_code ignored;
  if (!inside || !std::filesystem::is_regular_file(*inside, ignored)) {
    return std::string();
  }
  auto text = engine::Resources::LoadText(file);
  return text ? *text : std::string();
}

std::vector<CSVRow> CSVReader::Parse(std::string_view text) {
  std::vector<CSVRow> rows;
  std::vector<std::string_view> lines = SplitLines(text);
  if (lines.size() < 2) {
    return rows;
  }
  std::size_t width = SplitCells(lines[0]).size();
  for (std::size_t l = 1; l < lines.size(); ++l) {
    std::vector<std::string> cells = SplitCells(lines[l]);
    if (cells.front().empty()) {
      continue;
    }
    CSVRow row(cells.size());
    for (std::size_t j = 0; j < cells.size() && j < width; ++j) {
      row[j] = Convert(cells[j]);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// A comma separates cells only when an even number of quotes follows it on the line.
std::vector<std::string> CSVReader::SplitCells(std::string_view line) {
  std::size_t quotesAfter = 0;
  for (char c : line) {
    quotesAfter += c == kQuote ? 1 : 0;
  }
  std::vector<std::string> cells;
  std::string cell;
  for (char c : line) {
    if (c == kQuote) {
      --quotesAfter;
    }
    if (c == ',' && quotesAfter % 2 == 0) {
      cells.push_back(std::move(cell));
      cell.clear();
    } else {
      cell += c;
    }
  }
  cells.push_back(std::move(cell));
  return cells;
}

CSVValue CSVReader::Convert(std::string_view cell) {
  while (!cell.empty() && cell.front() == kQuote) {
    cell.remove_prefix(1);
  }
  while (!cell.empty() && cell.back() == kQuote) {
    cell.remove_suffix(1);
  }
  std::string text;
  for (char c : cell) {
    if (c != '\\') {
      text += c;
    }
  }
  if (auto integer = lang::NumberText::TryParseInt32(text)) {
    return *integer;
  }
  std::string pointed = text;
  for (char& c : pointed) {
    c = c == ',' ? '.' : c;
  }
  if (auto real = ReadPointReal(pointed)) {
    return *real;
  }
  return text;
}

}  // namespace plant
