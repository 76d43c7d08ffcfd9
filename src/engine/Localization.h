// Translations of interface terms from the terms table (data/resources/Localization/terms.csv), the current
// language and composite formats of translated terms.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Format.h"

namespace engine {

// The table has a header row naming the first column (the term) and then one column per language code; each
// later row is a term and its translations, quoted by RFC 4180 where needed. A category is the part of a term
// before its first '/' ("Plants/plant_locked_popup_message" is in "Plants"). A malformed row is logged and
// skipped; a missing table leaves every term untranslated. Read once per run; main thread only.
class Localization {
 public:
  static constexpr std::string_view kTable = "Localization/terms.csv";
  // The settings key under which the chosen language survives restarts.
  static constexpr std::string_view kLanguageKey = "LocalizationLanguage";

  // The language codes of the table's columns, in order (ru, en, de, id, pt-BR).
  static std::vector<std::string> LanguageCodes();
  // The language translations are taken from: the one last chosen (kept in the settings store), else the
  // device's language when the table has it, else "en".
  static std::string CurrentLanguageCode();
  // The term whose translation in each language is that language's own name ("Русский", "English").
  static constexpr std::string_view kLanguageNameTerm = "LanguageName";
  // The current language's own name (its translation of kLanguageNameTerm); its code when the table lacks it.
  static std::string CurrentLanguageName();
  // Switches the language and stores the choice; a code the table lacks is refused with an error (false).
  static bool SetCurrentLanguageCode(std::string_view code);

  // The term's translation in the current language, which may be empty; a term the table lacks is logged once
  // per run and shown as itself.
  static std::string Translate(std::string_view term);
  // Every term of the category ("Compliments" gives "Compliments/…" terms), in table order.
  static std::vector<std::string> TermsOfCategory(std::string_view category);

  // The translation used as a composite format ("Level {0}"); a translation that does not fit the arguments
  // is logged and shown unformatted.
  template <class... Args>
  static std::string Format(std::string_view term, const Args&... args) {
    const std::array<lang::FormatArg, sizeof...(Args)> list{lang::FormatArg(args)...};
    return FormatTranslation(term, list);
  }

 private:
  static std::string FormatTranslation(std::string_view term, std::span<const lang::FormatArg> args);
};

}  // namespace engine
