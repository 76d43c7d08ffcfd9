// Counts the two word lists of a saved level in one streaming pass, with no document and no records built.
#include "shell/SavedLevelProgress.h"

#include <cstddef>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Json.h"

namespace {

using Json = nlohmann::json;

// Follows the parser's events with a stack of open containers and counts entries by the container
// on top. A key sets the role of the value after it in next_, and the start handlers push that
// role when the value has the fitting shape. A handler that returns false stops the parse with the
// reason in error_, which Read passes on as an empty result. Read checks the byte size before
// parsing, and Counted checks depth and number of values during it.
class ProgressCounter final : public nlohmann::json_sax<Json> {
 public:
  ProgressCounter(SavedLevelProgress& progress, std::string& error) : progress_(progress), error_(error) {}

  bool null() override { return Scalar(false); }
  bool boolean(bool) override { return Scalar(false); }
  bool number_integer(number_integer_t) override { return Scalar(false); }
  bool number_unsigned(number_unsigned_t) override { return Scalar(false); }
  bool number_float(number_float_t, const string_t&) override { return Scalar(false); }
  bool string(string_t&) override { return Scalar(true); }
  bool binary(binary_t&) override { return Scalar(false); }

  bool start_object(std::size_t) override {
    if (!Counted(true)) {
      return false;
    }
    if (containers_.empty()) {
      // The stack is empty only at the outermost value, so this object is the root whose keys
      // matter.
      containers_.push_back(Container::Root);
    } else {
      if (Top() == Container::LevelWords) {
        // Read only for its count: a record of the level's words that is an object reads.
        ++progress_.LevelWords;
      }
      // Objects inside either list become Other, so strings within them are not taken for found
      // words.
      containers_.push_back(next_ == Container::LevelData ? Container::LevelData : Container::Other);
    }
    next_ = Container::Other;
    return true;
  }

  bool key(string_t& name) override {
    next_ = Container::Other;
    if (Top() == Container::Root && name == "levelWords") {
      // The count restarts at each occurrence of the key, so with a duplicate key the last one
      // decides.
      progress_.FoundWords = 0;
      next_ = Container::FoundWords;
    } else if (Top() == Container::Root && name == "levelData") {
      // A later "levelData" replaces an earlier one whole: after one with two words, a second
      // without "words" leaves 0.
      progress_.LevelWords = 0;
      next_ = Container::LevelData;
    } else if (Top() == Container::LevelData && name == "words") {
      progress_.LevelWords = 0;
      next_ = Container::LevelWords;
    }
    return true;
  }

  bool end_object() override { return End(); }

  bool start_array(std::size_t) override {
    if (!Counted(true)) {
      return false;
    }
    if (containers_.empty()) {
      error_ = "it is no JSON object";
      return false;
    }
    // Only an array takes a list role. Inside a list next_ is Other, so ["a", ["b"]] counts one
    // found word.
    const bool list = next_ == Container::FoundWords || next_ == Container::LevelWords;
    containers_.push_back(list ? next_ : Container::Other);
    next_ = Container::Other;
    return true;
  }

  bool end_array() override { return End(); }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    error_ = e.what();
    return false;
  }

 private:
  enum class Container { Root, LevelData, FoundWords, LevelWords, Other };

  Container Top() const { return containers_.empty() ? Container::Other : containers_.back(); }

  // Keeps to the bounds of the engine's reader, so a text it refuses is refused here too.
  bool Counted(bool container) {
    // Checked before the push, so exactly maxDepth containers may be open at once.
    if (container && containers_.size() >= static_cast<std::size_t>(limits_.maxDepth)) {
      error_ = "it nests deeper than " + std::to_string(limits_.maxDepth) + " levels";
      return false;
    }
    // Containers and scalars count alike, keys do not; exactly maxValues values still pass.
    if (++values_ > limits_.maxValues) {
      error_ = "it holds more than " + std::to_string(limits_.maxValues) + " values";
      return false;
    }
    return true;
  }

  bool Scalar(bool text) {
    if (containers_.empty()) {
      error_ = "it is no JSON object";
      return false;
    }
    if (!Counted(false)) {
      return false;
    }
    // Numbers, booleans and nulls in the found list are read but not counted.
    if (text && Top() == Container::FoundWords) {
      ++progress_.FoundWords;
    }
    next_ = Container::Other;
    return true;
  }

  bool End() {
    // The parser reports an end only after its matching start, so the stack is not empty here.
    containers_.pop_back();
    return true;
  }

  SavedLevelProgress& progress_;
  std::string& error_;
  const engine::JsonLimits limits_{};
  std::vector<Container> containers_;
  Container next_ = Container::Other;
  std::size_t values_ = 0;
};

}  // namespace

std::optional<SavedLevelProgress> SavedLevelProgress::Read(std::string_view text, std::string& error) {
  const engine::JsonLimits limits{};
  if (text.size() > limits.maxBytes) {
    error = "the text has " + std::to_string(text.size()) + " bytes, more than " +
            std::to_string(limits.maxBytes);
    return std::nullopt;
  }
  SavedLevelProgress progress;
  ProgressCounter counter(progress, error);
  if (!Json::sax_parse(text, &counter)) {
    return std::nullopt;
  }
  return progress;
}

float SavedLevelProgress::Fraction() const {
  // Converted before dividing, since whole numbers would drop the fraction: 3 of 12 gives 0.25.
  // The result is not capped at 1.
  return LevelWords == 0 ? 0.0F : static_cast<float>(FoundWords) / static_cast<float>(LevelWords);
}
