// The word store and its lookups.
#include "FileParser/WordsDataManager.h"

#include <stdexcept>

#include "engine/Process.h"

namespace {

// The length in UTF-16 units of well-formed UTF-8 text: one unit per sequence, two for four-byte ones.
int Utf16Length(std::string_view text) {
  int length = 0;
  for (unsigned char byte : text) {
    // Continuation bytes (10xxxxxx) are skipped, so a sequence counts once, at its lead byte.
    length += (byte & 0xC0) != 0x80;
    // A lead byte from F0 up stands for a surrogate pair: F0 9F 98 80 gives 1 + 1 = 2 units.
    length += byte >= 0xF0;
  }
  return length;
}

}  // namespace

WordsDataManager& WordsDataManager::Instance() {
  return engine::Process::Current().State<WordsDataManager>();
}

bool WordsDataManager::Contains(std::string_view word) const {
  return _allWords.Contains(word);
}

const std::vector<std::string>& WordsDataManager::GetWordsByLength(int length) const {
  auto it = _gameWords.find(length);
  if (it == _gameWords.end()) {
    throw std::out_of_range("There are no game words of length " + std::to_string(length) +
                            "; ask ContainsWordsForAmount first");
  }
  return it->second;
}

bool WordsDataManager::ContainsWordsForAmount(int amount) const {
  return _gameWords.contains(amount);
}

int WordsDataManager::GetMinWordSize() const {
  if (_gameWords.empty()) {
    throw std::out_of_range("There are no game words yet; generate levels once the word lists have loaded");
  }
  // The map keeps its keys in ascending order, and a list is created only to receive a word, so
  // the first key is the shortest length in use.
  return _gameWords.begin()->first;
}

int WordsDataManager::GetMaxWordSize() const {
  if (_gameWords.empty()) {
    throw std::out_of_range("There are no game words yet; generate levels once the word lists have loaded");
  }
  return _gameWords.rbegin()->first;
}

void WordsDataManager::AddGameWords(std::span<const std::string> words) {
  for (const std::string& word : words) {
    // Repeats are kept here though the set drops them; LoadGameWords relies on this to list a word
    // twice.
    _gameWords[Utf16Length(word)].push_back(word);
    _allWords.Insert(word);
  }
}

void WordsDataManager::AddAllWords(std::span<const std::string_view> words) {
  _allWords.InsertAll(words);
}

void WordsDataManager::ReserveAllWords(std::size_t count, std::size_t bytes) {
  // WordSet::Reserve takes the word count as a total but the bytes as an addition, so only the
  // count has the current size added.
  _allWords.Reserve(_allWords.Size() + count, bytes);
}

std::size_t WordsDataManager::MakeAllWordsText(std::size_t bytes) {
  return _allWords.MakeText(bytes);
}

void WordsDataManager::AddAllWordsConcurrently(std::span<const std::string_view> words, std::size_t textAt) {
  // ReserveAllWords and MakeAllWordsText must both have finished before the first thread gets
  // here, as neither table nor text grows during the inserts.
  _allWords.InsertConcurrently(words, textAt);
}

void WordsDataManager::Clear() {
  _gameWords.clear();
  _allWords.Clear();
}
