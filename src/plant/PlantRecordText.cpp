// Splitting, joining and the lenient reading of the stored records' pieces.
#include "plant/PlantRecordText.h"

#include "lang/NumberText.h"
#include "lang/TextCase.h"

namespace plant {
namespace {

// Turns stored text into fields and back. A caller hands a whole record to Split, then reads its
// pieces one by one through the Read functions; writing goes the other way, with Join putting
// ready-made pieces together. The same date format serves reading and writing, so the two must
// change together.
constexpr std::string_view kDateTimeFormat = "MM/dd/yyyy HH:mm:ss";

std::string_view Trim(std::string_view text) {
  std::size_t start = text.find_first_not_of(" \t\r\n\v\f");
  // Blank text must leave here, since substr with npos as its start would throw.
  if (start == std::string_view::npos) {
    return {};
  }
  // For " True " start is 1 and the last kept index is 4, so 4 - 1 + 1 = 4 characters remain.
  return text.substr(start, text.find_last_not_of(" \t\r\n\v\f") - start + 1);
}

}  // namespace

std::optional<std::vector<std::string>> PlantRecordText::Split(std::string_view text, std::size_t count) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(kSeparator, start);
    pieces.emplace_back(
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    // The text after the last separator is a piece too: "a|" gives "a" and "", and empty text
    // gives one empty piece.
    if (end == std::string_view::npos) {
      break;
    }
    start = end + 1;
  }
  // Pieces beyond `count` are kept, so a longer record still passes.
  if (pieces.size() < count) {
    return std::nullopt;
  }
  return pieces;
}

std::string PlantRecordText::Join(const std::vector<std::string>& pieces) {
  std::string text;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    text += i == 0 ? "" : std::string(1, kSeparator);
    text += pieces[i];
  }
  return text;
}

std::int32_t PlantRecordText::ReadInt(std::string_view piece) {
  return lang::NumberText::TryParseInt32(piece).value_or(0);
}

std::int64_t PlantRecordText::ReadLong(std::string_view piece) {
  return lang::NumberText::TryParseInt64(piece).value_or(0);
}

std::optional<bool> PlantRecordText::TryReadBool(std::string_view piece) {
  std::string lower = lang::TextCase::ToLower(Trim(piece));
  if (lower == "true" || lower == "false") {
    return lower == "true";
  }
  return std::nullopt;
}

bool PlantRecordText::ReadBool(std::string_view piece) {
  return TryReadBool(piece).value_or(false);
}

lang::DateTime PlantRecordText::ReadDateTime(std::string_view piece) {
  return lang::DateTime::TryParseExact(piece, kDateTimeFormat).value_or(lang::DateTime::MinValue());
}

std::string PlantRecordText::WriteDateTime(const lang::DateTime& value) {
  return value.ToString(kDateTimeFormat);
}

}  // namespace plant
