// Nickname files and the draws from them.
#include "BeeMeta/NicknameLists.h"

#include "FileParser/FileLoader.h"
#include "engine/Localization.h"
#include "engine/Random.h"

// Loads nicknames for the interface language and deals them out one at a time. Load splits each
// file into lines and fills the two lists, which Take then shrinks with each draw. Load should
// finish before names are drawn, or Take falls back to numbered names.
std::string NicknameLists::Folder() {
  return engine::Localization::CurrentLanguageCode() == "ru" ? "ru" : "en";
}

engine::Routine NicknameLists::Load() {
  const std::string folder = Folder();
  // The callback writes into this object, so the lists must outlive the running load.
  auto keepMale = [this](std::string text) { male = Split(text); };
  co_await FileLoader::LoadFileAsync(
      FileLoader::GetAbsolutePathFromRelative(folder + "/" + std::string(MaleFile)), keepMale, false);
  auto keepFemale = [this](std::string text) { female = Split(text); };
  co_await FileLoader::LoadFileAsync(
      FileLoader::GetAbsolutePathFromRelative(folder + "/" + std::string(FemaleFile)), keepFemale, false);
}

std::vector<std::string> NicknameLists::Split(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    // Either character ends a line, so "a\r\nb" yields "a", an empty piece that is dropped, and
    // "b".
    const std::size_t end = text.find_first_of("\r\n", start);
    const std::size_t stop = end == std::string_view::npos ? text.size() : end;
    if (stop > start) {
      lines.emplace_back(text.substr(start, stop - start));
    }
    if (end == std::string_view::npos) {
      break;
    }
    start = end + 1;
  }
  return lines;
}

std::string NicknameLists::Take(int id) {
  const bool maleDrawn = engine::Random::Range(0, 100) < 50;
  std::vector<std::string>* list = maleDrawn ? &male : &female;
  if (list->empty()) {
    list = maleDrawn ? &female : &male;
  }
  if (list->empty()) {
    return "player" + std::to_string(id);
  }
  const int index = engine::Random::Range(0, static_cast<int>(list->size()));
  // The name is moved out before the erase, which would otherwise destroy it.
  std::string name = std::move((*list)[static_cast<std::size_t>(index)]);
  list->erase(list->begin() + index);
  return name;
}
