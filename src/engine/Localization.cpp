// The terms table of the run, loaded on first use, and the current language.
#include "engine/Localization.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "engine/Log.h"
#include "engine/Process.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/detail/CsvReader.h"

namespace engine {
namespace {

// Holds the terms table and the current language as one per-run state, built on the first call to
// State(). The table loads before the language is picked, because picking is a search among the
// header's codes. Translate is the central lookup: the language's own name and formatted terms
// both go through it. Switching the language changes only a column index and the stored setting,
// so the table stays as loaded.
constexpr std::string_view kFallbackLanguage = "en";

// "pt_BR.UTF-8" as the device states it becomes "pt-BR"; "C" and "POSIX" say nothing.
std::string DeviceLanguage() {
  // The first variable that is set and not empty decides. If it says "C", the later ones are not
  // consulted and the result is empty.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') {
      continue;
    }
    std::string locale(value);
    // Cuts the encoding or modifier, so "de_DE@euro" gives "de_DE". Without either, find_first_of
    // returns npos and substr keeps the whole string.
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale == "C" || locale == "POSIX") {
      return {};
    }
    std::replace(locale.begin(), locale.end(), '_', '-');
    return locale;
  }
  return {};
}

struct Table {
  // Leaves out the term column, so codes[i] belongs to element i of each row in translations.
  std::vector<std::string> codes;
  std::vector<std::string> terms;  // table order
  std::unordered_map<std::string, std::vector<std::string>> translations;

  void Load() {
    auto text = Resources::LoadText(Localization::kTable);
    if (!text) {
      Log::Error(std::string("the terms table ") + std::string(Localization::kTable) +
                 " is missing; every term shows as itself");
      return;
    }
    std::vector<detail::CsvRecord> records = detail::ReadCsv(*text);
    // The emptiness test must come first, since front() needs at least one record.
    if (records.empty() || !records.front().error.empty() || records.front().fields.size() < 2) {
      Log::Error(std::string(Localization::kTable) +
                 ": the first row must name the term column and then one column per language code");
      return;
    }
    codes.assign(records.front().fields.begin() + 1, records.front().fields.end());
    for (auto record = records.begin() + 1; record != records.end(); ++record) {
      AddRow(*record);
    }
  }

  // Moves the fields out of the record, so the record is spent once its row is accepted.
  void AddRow(detail::CsvRecord& record) {
    const auto skip = [&record](const std::string& why) {
      Log::Warning(std::string(Localization::kTable) + " line " + std::to_string(record.line) + ": " + why +
                   "; the row is skipped");
    };
    if (!record.error.empty()) {
      return skip(record.error);
    }
    // Equal width lets one column index serve every row: with three codes, a row must have four
    // fields.
    if (record.fields.size() != codes.size() + 1) {
      return skip("the row has " + std::to_string(record.fields.size()) + " fields, the header " +
                  std::to_string(codes.size() + 1));
    }
    std::string term = std::move(record.fields.front());
    if (term.empty()) {
      return skip("the term is empty");
    }
    // The first definition of a term wins, which also keeps terms free of duplicates.
    if (translations.contains(term)) {
      return skip("the term \"" + term + "\" is already defined above");
    }
    // Copied before the next statement moves the string into the map.
    terms.push_back(term);
    translations.emplace(std::move(term),
                         std::vector<std::string>(std::make_move_iterator(record.fields.begin() + 1),
                                                  std::make_move_iterator(record.fields.end())));
  }

  std::optional<std::size_t> Column(std::string_view code) const {
    auto found = std::find(codes.begin(), codes.end(), code);
    if (found == codes.end()) {
      return std::nullopt;
    }
    return static_cast<std::size_t>(found - codes.begin());
  }
};

struct LocalizationState {
  Table table;
  // Indexes both codes and each translation row. It stays 0 even when no table was loaded, so
  // readers check it against the size first.
  std::size_t column = 0;
  std::unordered_set<std::string> reportedMissing;

  LocalizationState() {
    table.Load();
    column = InitialColumn();
  }

  // Tries the stored choice, then the device's full code, then its part before the dash: "de-AT"
  // is looked up as such and then as "de". A code without a dash is simply looked up twice.
  std::size_t InitialColumn() const {
    const std::string stored = Settings::Current().GetString(Localization::kLanguageKey);
    if (auto found = table.Column(stored)) {
      return *found;
    }
    const std::string device = DeviceLanguage();
    if (auto found = table.Column(device)) {
      return *found;
    }
    if (auto found = table.Column(device.substr(0, device.find('-')))) {
      return *found;
    }
    // A table without the fallback language uses its first column.
    return table.Column(kFallbackLanguage).value_or(0);
  }
};

LocalizationState& State() {
  return Process::Current().State<LocalizationState>();
}

}  // namespace

std::vector<std::string> Localization::LanguageCodes() {
  return State().table.codes;
}

std::string Localization::CurrentLanguageCode() {
  const LocalizationState& state = State();
  return state.column < state.table.codes.size() ? state.table.codes[state.column]
                                                 : std::string(kFallbackLanguage);
}

std::string Localization::CurrentLanguageName() {
  std::string name = Translate(kLanguageNameTerm);
  // Translate returns the term itself when it finds no row, so a result equal to the term means
  // the table has no name to show.
  return name.empty() || name == kLanguageNameTerm ? CurrentLanguageCode() : name;
}

bool Localization::SetCurrentLanguageCode(std::string_view code) {
  LocalizationState& state = State();
  auto column = state.table.Column(code);
  if (!column) {
    Log::Error("SetCurrentLanguageCode(\"" + std::string(code) +
               "\"): the terms table has no such language column");
    return false;
  }
  // Changed only after the code was found, so a refused code leaves both the current language and
  // the stored one as they were.
  state.column = *column;
  Settings::Current().SetString(kLanguageKey, code);
  return true;
}

std::string Localization::Translate(std::string_view term) {
  LocalizationState& state = State();
  auto found = state.table.translations.find(std::string(term));
  if (found == state.table.translations.end() || state.column >= found->second.size()) {
    // The second member of emplace's result is true only on first insertion, which limits the
    // warning to once per term.
    if (state.reportedMissing.emplace(term).second) {
      Log::Warning("the term \"" + std::string(term) + "\" is missing from " + std::string(kTable) +
                   "; add a row for it (the term itself is shown meanwhile)");
    }
    return std::string(term);
  }
  return found->second[state.column];
}

std::vector<std::string> Localization::TermsOfCategory(std::string_view category) {
  std::vector<std::string> terms;
  // Walks the vector because the unordered map does not keep table order.
  for (const std::string& term : State().table.terms) {
    // The strict size test makes the index valid, and the slash test stops "Plants" from matching
    // "PlantsOld/a".
    if (term.size() > category.size() && term.starts_with(category) && term[category.size()] == '/') {
      terms.push_back(term);
    }
  }
  return terms;
}

std::string Localization::FormatTranslation(std::string_view term, std::span<const lang::FormatArg> args) {
  std::string translation = Translate(term);
  try {
    return lang::Format(translation, args);
  } catch (const std::invalid_argument& e) {
    Log::Error("the translation of \"" + std::string(term) + "\" in " + CurrentLanguageCode() +
               " is not a format for its arguments (" + e.what() + "); it is shown unformatted");
    return translation;
  }
}

}  // namespace engine
