// Numbered copies of unreadable stored texts, bounded so that a value broken on every run cannot fill the
// store.
#include "core/UnreadableText.h"

#include <string>

#include "core/Console.h"
#include "engine/Settings.h"

// Sets an unreadable text aside in the settings under numbered keys, leaving the original key
// untouched. CopyKey names the slots, for a key "a" a_unreadable and then a_unreadable_2, and Keep
// takes the first free one.
std::string UnreadableText::CopyKey(std::string_view key, int copy) {
  std::string aside = std::string(key) + std::string(Suffix);
  return copy <= 1 ? aside : aside + "_" + std::to_string(copy);
}

void UnreadableText::Keep(std::string_view key, std::string_view text, std::string_view what,
                          std::string_view reason) {
  engine::Settings& settings = engine::Settings::Current();
  for (int copy = 1; copy <= MaxCopies; ++copy) {
    const std::string aside = CopyKey(key, copy);
    if (!settings.HasKey(aside)) {
      settings.SetString(aside, text);
      Debugging::Console::LogError(std::string(what) + " stored under " + std::string(key) +
                                   " is unreadable (" + std::string(reason) +
                                   "); it reads as the default and the text is kept under " + aside);
      return;
    }
    // Slots fill from 1 upwards, so a copy stored earlier is met before a free slot and the same
    // text is neither stored nor logged twice.
    if (settings.GetString(aside) == text) {
      return;
    }
  }
  // Reached when the slots are all taken by other texts.
  Debugging::Console::LogError(std::string(what) + " stored under " + std::string(key) + " is unreadable (" +
                               std::string(reason) + "); it reads as the default and, as " +
                               std::to_string(MaxCopies) +
                               " unreadable texts of it are kept already, this one is not");
}
