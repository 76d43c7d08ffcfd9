// Splitting and joining the stored lists, and keeping what could not be read.
#include "plant/PlantStoredList.h"

namespace plant {

// Cuts a stored list into records, joins records into a list, and saves what could not be read
// under a second key. Pieces serves Read in the header and Write serves Save; empty pieces are
// dropped, so "a$$b" gives "a" and "b".
std::vector<std::string> PlantStoredList::Pieces(std::string_view text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (start <= text.size()) {
    // With no separator left, end becomes the text's size, so start moves past it and the loop
    // stops.
    const std::size_t end = std::min(text.find(kSeparator, start), text.size());
    if (end > start) {
      pieces.emplace_back(text.substr(start, end - start));
    }
    start = end + 1;
  }
  return pieces;
}

void PlantStoredList::Write(std::string_view key, const std::vector<std::string>& records) {
  std::string text;
  for (const std::string& record : records) {
    text += text.empty() ? record : kSeparator + record;
  }
  engine::Settings::Current().SetString(key, text);
}

void PlantStoredList::KeepUnreadable(std::string_view key, const std::string& text) {
  const std::string keptKey = std::string(key) + "_unreadable";
  engine::Settings::Current().SetString(keptKey, text);
  Debugging::Console::LogError("Unreadable records of " + std::string(key) + " were skipped and kept under " +
                               keptKey);
}

}  // namespace plant
