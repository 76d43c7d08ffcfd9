// Line and cell splitting and the typed conversion of each cell.
#include "plant/CSVReader.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/Paths.h"
#include "engine/Resources.h"

namespace plant {
namespace {

constexpr char kQuote = '"';

bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view TrimWhiteSpace(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsWhiteSpace(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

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

std::optional<std::int32_t> ReadInteger(std::string_view text) {
  text = TrimWhiteSpace(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) {
    return std::nullopt;
  }
  std::int64_t value = 0;
  for (char c : text) {
    if (!IsDigit(c)) {
      return std::nullopt;
    }
    value = value * 10 + (c - '0');
    if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) {
      return std::nullopt;
    }
  }
  value = negative ? -value : value;
  if (value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

// Point notation only: a sign, digits with at most one point (at least one digit), an optional exponent.
std::optional<float> ReadReal(std::string_view text) {
  text = TrimWhiteSpace(text);
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  std::size_t numberStart = i;
  int digits = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      ++digits;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) {
    return std::nullopt;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
      ++j;
    }
    std::size_t exponentDigits = j;
    while (j < text.size() && IsDigit(text[j])) {
      ++j;
    }
    if (j == exponentDigits) {
      return std::nullopt;
    }
    i = j;
  }
  if (i != text.size()) {
    return std::nullopt;
  }
  // strtof is locale-bound and from_chars takes no leading '+', so the checked text goes through
  // from_chars without its sign; a value beyond the float range reads as infinity or zero, as a real parse
  // does.
  std::string_view number = text.substr(numberStart);
  float result = 0.0F;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), result);
  if (error == std::errc::result_out_of_range) {
    std::size_t exponent = number.find_first_of("eE");
    bool huge = exponent == std::string_view::npos
                    ? number.substr(0, number.find('.')).find_first_not_of('0') != std::string_view::npos
                    : number.find('-', exponent) == std::string_view::npos;
    result = huge ? std::numeric_limits<float>::infinity() : 0.0F;
  } else if (error != std::errc() || end != number.data() + number.size()) {
    return std::nullopt;
  }
  return negative ? -result : result;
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
  if (auto integer = ReadInteger(text)) {
    return *integer;
  }
  std::string pointed = text;
  for (char& c : pointed) {
    c = c == ',' ? '.' : c;
  }
  if (auto real = ReadReal(pointed)) {
    return *real;
  }
  return text;
}

}  // namespace plant
