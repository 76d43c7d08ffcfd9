// The list of every seam the program links.
#include "engine/Seam.h"

namespace engine {
namespace {

std::vector<SeamEntry>& List() {
  static std::vector<SeamEntry> list;
  return list;
}

}  // namespace

const std::vector<SeamEntry>& Seams::All() {
  return List();
}

bool Seams::Add(SeamEntry entry) {
  List().push_back(entry);
  return true;
}

}  // namespace engine
