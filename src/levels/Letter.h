// One letter of a level on its board cell.
#pragma once

#include <string>
#include <tuple>

#include "engine/JsonFields.h"
#include "lang/Utf.h"
#include "levels/LetterPosition.h"

class Letter {
 public:
  Letter() = default;
  Letter(char16_t c, LetterPosition position) : _char(c), position(position) {}

  // The letter in the case of the word list.
  char16_t Char() const { return _char; }
  const LetterPosition& Position() const { return position; }
  // "a [0, 1]": the letter and its cell, for the level's log text.
  std::string ToString() const {
    return lang::Utf::ToUtf8(std::u16string(1, _char)) + " [" + std::to_string(position.x) + ", " +
           std::to_string(position.y) + "]";
  }

  char16_t _char = 0;
  LetterPosition position;

  static constexpr auto Fields() {
    return std::tuple{engine::Field("_char", &Letter::_char), engine::Field("position", &Letter::position)};
  }
};
