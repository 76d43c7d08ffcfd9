// The circle-crossword level record and its saved form.
#include "Crossword/CrosswordLevelData.h"

#include <algorithm>
#include <stdexcept>

#include "engine/JsonFields.h"
#include "lang/Utf.h"

namespace {

// Converts a level record to and from ordered JSON and counts its solved words. FromJson builds an
// empty record and fills in the members it finds, reading cells through ReadCell; ToJson writes
// the same member names through WriteCell, so both sides must change together. An absent member
// keeps its default, while one of the wrong form ends in Refuse, whose exception names the place.
// Only the form is checked here, not whether the cells make a valid crossword.
[[noreturn]] void Refuse(const std::string& member) {
  throw std::invalid_argument("the saved crossword level's \"" + member + "\" has the wrong form");
}

// The pointer leads into the given object and is good only while that object lives. A member that
// is present but null gives a non-null pointer, so callers that accept null test for it
// themselves.
const nlohmann::ordered_json* Member(const nlohmann::ordered_json& object, const char* name) {
  const auto found = object.find(name);
  return found == object.end() ? nullptr : &*found;
}

// An absent flag reads as false, but an explicit null is refused, as is a number such as 1.
bool Flag(const nlohmann::ordered_json& cell, const char* name, const std::string& where) {
  const nlohmann::ordered_json* value = Member(cell, name);
  if (value == nullptr) {
    return false;
  }
  if (!value->is_boolean()) {
    Refuse(where + "." + name);
  }
  return value->get<bool>();
}

int32_t Coordinate(const nlohmann::ordered_json& position, const char* name, const std::string& where) {
  const nlohmann::ordered_json* value = Member(position, name);
  if (value == nullptr) {
    return 0;
  }
  // The range is tested before the conversion because get would narrow silently: 2147483648 is
  // refused here rather than turning into a negative coordinate. A number with a fraction part,
  // even 3.0, is refused too.
  if (!value->is_number_integer() || *value < INT32_MIN || *value > INT32_MAX) {
    Refuse(where + "." + name);
  }
  return value->get<int32_t>();
}

// The where text is the path of the word, such as "LevelWords.CAT", and grows with the member
// name, so a bad letter is reported as "LevelWords.CAT.letter".
std::shared_ptr<LetterOnBoard> ReadCell(const nlohmann::ordered_json& json, const std::string& where) {
  if (!json.is_object()) {
    Refuse(where);
  }
  auto cell = std::make_shared<LetterOnBoard>();
  if (const nlohmann::ordered_json* letter = Member(json, "letter")) {
    // A value that is not a string becomes an empty text, so the one length test refuses it
    // together with "" and "AB". The length is in UTF-16 units, so a character that needs a
    // surrogate pair is refused as well.
    const std::u16string text = letter->is_string() ? lang::Utf::ToUtf16(letter->get<std::string>()) : u"";
    if (text.size() != 1) {
      Refuse(where + ".letter");
    }
    cell->letter = text.front();
  }
  cell->isCross = Flag(json, "isCross", where);
  cell->isClear = Flag(json, "isClear", where);
  cell->isHinted = Flag(json, "isHinted", where);
  if (const nlohmann::ordered_json* position = Member(json, "onBoardPosition")) {
    if (!position->is_object()) {
      Refuse(where + ".onBoardPosition");
    }
    cell->onBoardPosition = {Coordinate(*position, "x", where), Coordinate(*position, "y", where)};
  }
  return cell;
}

// The names must match those ReadCell looks up: a flag renamed only here would load as false
// without an error. The position has to come out as an object with integer x and y.
nlohmann::ordered_json WriteCell(const LetterOnBoard& cell) {
  nlohmann::ordered_json json;
  json["letter"] = lang::Utf::ToUtf8(std::u16string(1, cell.letter));
  json["isCross"] = cell.isCross;
  json["isClear"] = cell.isClear;
  json["isHinted"] = cell.isHinted;
  json["onBoardPosition"] = engine::ToJson(cell.onBoardPosition);
  return json;
}

}  // namespace

// Fills the analytics from the words in their level order. The body reads the member LevelWords
// because the parameter has already been moved from.
CrosswordLevelData::CrosswordLevelData(std::vector<std::string> usedWords, LevelWordCells levelWords,
                                       std::string circleLetters, PlayedLevelAnalyst analyst)
    : UsedWords(std::move(usedWords)),
      LevelWords(std::move(levelWords)),
      CircleLetters(std::move(circleLetters)),
      analytic(std::move(analyst)) {
  std::vector<std::string> words;
  words.reserve(LevelWords.size());
  for (const auto& entry : LevelWords) {
    words.push_back(entry.first);
  }
  analytic.FillLevelDataAnalytic(words);
}

// Counts level words, not entries of UsedWords, so repeats and words outside the level add
// nothing. With level words CAT and TEN and used words CAT, CAT and ACE the result is 1.
int CrosswordLevelData::CompletedWordsCount() const {
  return static_cast<int>(std::count_if(LevelWords.begin(), LevelWords.end(), [this](const auto& entry) {
    return std::find(UsedWords.begin(), UsedWords.end(), entry.first) != UsedWords.end();
  }));
}

nlohmann::ordered_json CrosswordLevelData::ToJson() const {
  nlohmann::ordered_json json;
  json["UsedWords"] = UsedWords;
  // Made an object from the start so that a level without words is written as {} and not as null.
  // The ordered type keeps the words in level order; a word listed twice would leave one entry.
  nlohmann::ordered_json words = nlohmann::ordered_json::object();
  for (const auto& [word, cells] : LevelWords) {
    // An explicit array, because a word without cells would otherwise be written as null, which
    // FromJson refuses for a word.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& cell : cells) {
      // A cell where words cross is written under each of them, and reading gives each word a cell
      // object of its own.
      list.push_back(WriteCell(*cell));
    }
    words[word] = std::move(list);
  }
  json["LevelWords"] = std::move(words);
  json["CircleLetters"] = CircleLetters;
  nlohmann::ordered_json collector;
  collector["_isDataBuilt"] = analytic.IsDataBuilt();
  // Held in a variable because items() only refers to its object; called on a temporary in the
  // loop header, it could leave the loop reading a destroyed value.
  const nlohmann::ordered_json members = engine::ToJson(analytic);
  for (const auto& [name, value] : members.items()) {
    collector[name] = value;
  }
  json["analytic"] = std::move(collector);
  return json;
}

std::optional<CrosswordLevelData> CrosswordLevelData::FromJson(const nlohmann::ordered_json& json) {
  if (json.is_null()) {
    return std::nullopt;
  }
  if (!json.is_object()) {
    Refuse("record");
  }
  // Default construction skips the constructor that fills the analytics from the words, so the
  // saved analytics can be restored below.
  CrosswordLevelData record;
  if (const nlohmann::ordered_json* used = Member(json, "UsedWords"); used != nullptr && !used->is_null()) {
    // Each element is tested before the conversion, so a stray number in the list is reported with
    // the member's name rather than as an error of the JSON library.
    if (!used->is_array() ||
        !std::all_of(used->begin(), used->end(), [](const auto& w) { return w.is_string(); })) {
      Refuse("UsedWords");
    }
    record.UsedWords = used->get<std::vector<std::string>>();
  }
  if (const nlohmann::ordered_json* words = Member(json, "LevelWords");
      words != nullptr && !words->is_null()) {
    if (!words->is_object()) {
      Refuse("LevelWords");
    }
    // Words are appended in the order of the text, which the ordered JSON type preserves. An empty
    // cell list passes here; ReadLevel of the data manager refuses it later, since no letters
    // cannot spell a word.
    for (const auto& [word, cells] : words->items()) {
      const std::string where = "LevelWords." + word;
      if (!cells.is_array()) {
        Refuse(where);
      }
      std::vector<std::shared_ptr<LetterOnBoard>> list;
      for (const auto& cell : cells) {
        list.push_back(ReadCell(cell, where));
      }
      record.LevelWords.emplace_back(word, std::move(list));
    }
  }
  if (const nlohmann::ordered_json* letters = Member(json, "CircleLetters");
      letters != nullptr && !letters->is_null()) {
    if (!letters->is_string()) {
      Refuse("CircleLetters");
    }
    record.CircleLetters = letters->get<std::string>();
  }
  if (const nlohmann::ordered_json* collector = Member(json, "analytic");
      collector != nullptr && !collector->is_null()) {
    if (!collector->is_object()) {
      Refuse("analytic");
    }
    engine::FromJson(*collector, record.analytic);
    // Older saves have no built flag: the collector then reads as not built.
    record.analytic.RestoreDataBuilt(engine::JsonGet(*collector, "_isDataBuilt", false));
  }
  return record;
}
