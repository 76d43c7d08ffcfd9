// Loads the current language's word files into the word store.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Routine.h"

class WordsParser {
 public:
  static constexpr std::string_view FREQUENCIES_FILE_NAME = "frequencies";
  static constexpr std::string_view FREQUENCIES_FILE_EXTENSION = ".txt";
  static constexpr std::string_view DESCRIPTIONS_FILE_NAME = "game_words";
  static constexpr std::string_view DESCRIPTIONS_FILE_EXTENSION = ".txt";
  static constexpr int32_t PARSER_RANDOM_SEED = 40137480;
  static constexpr int MIN_GAME_WORD_LENGHT = 3;
  // A board holds no longer word, and the word store keeps a list for every length up to its longest word.
  static constexpr int MAX_GAME_WORD_LENGTH = 12;

  // Clears the store, then loads the dictionary and then the game words. Start it on a component (or await
  // it in a routine); the parser must live until it ends.
  engine::Routine LoadWords();
  // Adds every word of the frequency file to the dictionary; a file that cannot be read or is not
  // well-formed UTF-8 adds nothing (logged with its line).
  engine::Routine LoadFrequencies();
  // Adds the game words (the first word of each line, three letters or more, repeats dropped) to the lists by
  // length and to the dictionary; those the dictionary lacked stand twice in their lists. A file with a word
  // longer than MAX_GAME_WORD_LENGTH, outside the language's alphabet or not well-formed adds nothing
  // (logged with its line), as a missing one.
  engine::Routine LoadGameWords();
};
