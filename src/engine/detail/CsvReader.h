// Internal: a reader of comma-separated text by RFC 4180: quoted fields may hold commas, line breaks and
// doubled quotes; lines end in LF or CRLF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::detail {

struct CsvRecord {
  int line = 0;  // 1-based line the record starts on
  std::vector<std::string> fields;
  std::string error;  // why the record is malformed; empty when it is well formed
};

// Every record of `text` in order, empty lines left out. A malformed record (a quote inside an unquoted
// field, text after a closing quote, a quote left open) comes back with its error, and reading goes on at the
// next line.
std::vector<CsvRecord> ReadCsv(std::string_view text);

}  // namespace engine::detail
