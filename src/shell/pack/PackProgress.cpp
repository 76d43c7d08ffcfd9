// The stored progress of one pack: "id|packNumber|levelNumber".
#include "shell/pack/PackProgress.h"

#include <utility>
#include <vector>

#include "lang/NumberText.h"

namespace {

// Every piece, empty ones included.
std::vector<std::string_view> Split(std::string_view value) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t end = value.find(PackProgress::Separator, start);
    // Without a further separator the piece runs to the end of the text. Even an empty text yields
    // one empty piece, which is why the callers may read pieces[0] unchecked.
    pieces.push_back(value.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) {
      return pieces;
    }
    start = end + PackProgress::Separator.size();
  }
}

// A missing piece and one that is no number give the same empty result, so callers need no size
// check of their own first.
std::optional<int> Number(const std::vector<std::string_view>& pieces, std::size_t index) {
  if (index >= pieces.size()) {
    return std::nullopt;
  }
  return lang::NumberText::TryParseInt32(pieces[index]);
}

}  // namespace

PackProgress::PackProgress(std::string id, int packNumber, int levelNumber, std::string_view)
    : id_(std::move(id)), packNumber_(packNumber), levelNumber_(levelNumber) {}

std::string PackProgress::ToString() const {
  return id_ + std::string(Separator) + lang::NumberText::ToString(packNumber_) + std::string(Separator) +
         lang::NumberText::ToString(levelNumber_);
}

// The lenient reading never fails: "ru_000001|x" gives that id with pack 0 and level 0, and pieces
// after the third are ignored.
PackProgress PackProgress::Parse(std::string_view value) {
  const std::vector<std::string_view> pieces = Split(value);
  return PackProgress(std::string(pieces[0]), Number(pieces, 1).value_or(0), Number(pieces, 2).value_or(0));
}

std::optional<PackProgress> PackProgress::TryParse(std::string_view value) {
  const std::vector<std::string_view> pieces = Split(value);
  const std::optional<int> packNumber = Number(pieces, 1);
  const std::optional<int> levelNumber = Number(pieces, 2);
  // Exactly three pieces are required. ToString does not escape the id, so an id containing the
  // separator would come back as four pieces and be refused here.
  if (pieces.size() != 3 || pieces[0].empty() || !packNumber || !levelNumber) {
    return std::nullopt;
  }
  return PackProgress(std::string(pieces[0]), *packNumber, *levelNumber);
}
