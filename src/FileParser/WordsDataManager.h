// The process-wide store of the interface language's words: game words by length and the dictionary.
#pragma once

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "FileParser/WordSet.h"

class WordsDataManager {
 public:
  // The store of this run, made on first use; a new run (process reset) starts an empty one.
  static WordsDataManager& Instance();

  // True when the word is a dictionary or game word; exact and case-sensitive.
  bool Contains(std::string_view word) const;
  // The game words of that length (UTF-16 units) in the order added, valid until the next Add or Clear;
  // std::out_of_range when there is no list of that length (ask ContainsWordsForAmount first).
  const std::vector<std::string>& GetWordsByLength(int length) const;
  // True when a list of game words of that length exists.
  bool ContainsWordsForAmount(int amount) const;
  // The shortest and longest length with game words; std::out_of_range while there are no game words.
  int GetMinWordSize() const;
  int GetMaxWordSize() const;

  // Appends each word to the list of its length and adds it to the dictionary.
  void AddGameWords(std::span<const std::string> words);
  // Adds the words to the dictionary.
  void AddAllWords(std::span<const std::string_view> words);
  // Makes room for `count` more dictionary words of `bytes` bytes in all, so that adding them in many small
  // batches never regrows the dictionary.
  void ReserveAllWords(std::size_t count, std::size_t bytes);
  // The dictionary's side of a load on several threads (WordSet::MakeText and InsertConcurrently).
  std::size_t MakeAllWordsText(std::size_t bytes);
  void AddAllWordsConcurrently(std::span<const std::string_view> words, std::size_t textAt);
  // Empties the game word lists and the dictionary.
  void Clear();

 private:
  std::map<int, std::vector<std::string>> _gameWords;
  WordSet _allWords;
};
