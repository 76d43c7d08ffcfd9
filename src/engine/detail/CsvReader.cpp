// Internal: the comma-separated text reader, one character at a time.
#include "engine/detail/CsvReader.h"

namespace engine::detail {
namespace {

// Splits comma-separated text into records with a cursor that only moves forward. ReadCsv skips
// blank lines and calls Next for each record; Next collects characters into a field, leaves quoted
// ones to ReadQuoted, and ends at a line end or the end of the text. The line count advances with
// the cursor, so each record knows where it started.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {
    if (text_.starts_with("\xEF\xBB\xBF")) {
      text_.remove_prefix(3);  // a byte-order mark that editors put in front of UTF-8 files
    }
  }

  bool AtEnd() const { return pos_ >= text_.size(); }

  CsvRecord Next() {
    CsvRecord record;
    record.line = line_;
    std::string field;
    while (true) {
      if (AtEnd() || AtLineEnd()) {
        SkipLineEnd();
        // Added even when empty: `a,` gives two fields, `a` and an empty one.
        record.fields.push_back(std::move(field));
        return record;
      }
      const char c = text_[pos_];
      if (c == ',') {
        ++pos_;
        record.fields.push_back(std::move(field));
        field.clear();
      } else if (c == '"' && field.empty() && (pos_ == 0 || text_[pos_ - 1] == ',' || IsLineStart())) {
        ++pos_;
        if (!ReadQuoted(field, record)) {
          return record;
        }
      } else if (c == '"') {
        return Fail(record, "a quote inside an unquoted field (quote the whole field and double the quote)");
      } else {
        field.push_back(c);
        ++pos_;
      }
    }
  }

  bool AtBlankLine() const { return AtLineEnd(); }
  void SkipLineEnd() {
    if (AtEnd()) {
      return;
    }
    // AtLineEnd accepts a carriage return only with a line feed behind it, so skipping two stays
    // inside the text.
    pos_ += text_[pos_] == '\r' ? 2 : 1;
    ++line_;
  }

 private:
  bool AtLineEnd() const {
    return !AtEnd() && (text_[pos_] == '\n' ||
                        (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n'));
  }
  // Needs a position above 0; Next tests for 0 first.
  bool IsLineStart() const { return text_[pos_ - 1] == '\n'; }

  // Reads a quoted field after its opening quote, up to and past its closing quote.
  bool ReadQuoted(std::string& field, CsvRecord& record) {
    while (!AtEnd()) {
      const char c = text_[pos_++];
      if (c == '\n') {
        ++line_;
      }
      if (c != '"') {
        field.push_back(c);
        continue;
      }
      if (!AtEnd() && text_[pos_] == '"') {
        // A doubled quote stands for one: `"a""b"` reads as a"b.
        field.push_back('"');
        ++pos_;
        continue;
      }
      if (AtEnd() || AtLineEnd() || text_[pos_] == ',') {
        return true;
      }
      Fail(record, "text after a closing quote");
      return false;
    }
    // The search has used up the rest of the text, so this record is the last one.
    record.error = "a quote opened on this line is never closed";
    return false;
  }

  // Skips the rest of the line so that the next record starts fresh. Fields read before the error
  // stay in the record, so check the error before using them.
  CsvRecord& Fail(CsvRecord& record, std::string error) {
    record.error = std::move(error);
    while (!AtEnd() && !AtLineEnd()) {
      ++pos_;
    }
    SkipLineEnd();
    return record;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace

std::vector<CsvRecord> ReadCsv(std::string_view text) {
  std::vector<CsvRecord> records;
  Reader reader(text);
  while (!reader.AtEnd()) {
    if (reader.AtBlankLine()) {
      reader.SkipLineEnd();
      continue;
    }
    records.push_back(reader.Next());
  }
  return records;
}

}  // namespace engine::detail
