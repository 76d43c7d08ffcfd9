// The shipped terms table read on its own (RFC 4180), so that tests can compare languages side by side.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace apptest {

struct TermsTable {
  std::vector<std::string> languages;  // the header's columns after the term
  // Each row's cells in file order (term first); a row as the file has it, short or long.
  std::vector<std::vector<std::string>> rows;

  // The table under the source data folder.
  static TermsTable Shipped() {
    std::ifstream file(std::filesystem::path(TAMBERLYN_SOURCE_DATA_DIR) / "resources/Localization/terms.csv",
                       std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    TermsTable table;
    std::vector<std::vector<std::string>> records = Parse(text.str());
    if (!records.empty()) {
      table.languages.assign(records.front().begin() + 1, records.front().end());
      table.rows.assign(records.begin() + 1, records.end());
    }
    return table;
  }

  // Every term's translation in `language`, by term.
  std::map<std::string, std::string> Column(const std::string& language) const {
    std::map<std::string, std::string> column;
    for (std::size_t i = 0; i < languages.size(); ++i) {
      if (languages[i] != language) {
        continue;
      }
      for (const auto& row : rows) {
        column[row[0]] = i + 1 < row.size() ? row[i + 1] : "";
      }
    }
    return column;
  }

  static std::vector<std::vector<std::string>> Parse(const std::string& text) {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (quoted) {
        if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
          cell += '"';
          ++i;
        } else if (c == '"') {
          quoted = false;
        } else {
          cell += c;
        }
      } else if (c == '"') {
        quoted = true;
      } else if (c == ',') {
        record.push_back(std::move(cell));
        cell.clear();
      } else if (c == '\n' || c == '\r') {
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
          ++i;
        }
        record.push_back(std::move(cell));
        cell.clear();
        records.push_back(std::move(record));
        record.clear();
      } else {
        cell += c;
      }
    }
    if (!cell.empty() || !record.empty()) {
      record.push_back(std::move(cell));
      records.push_back(std::move(record));
    }
    return records;
  }
};

}  // namespace apptest
