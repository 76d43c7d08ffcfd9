/*
 * Copies an unreadable text to a second key and logs it, leaving the original key as it was.
 */
#include "shell/UnreadableText.h"

#include <string>

#include "core/Console.h"
#include "engine/Settings.h"

void UnreadableText::Keep(std::string_view key, std::string_view text, std::string_view what,
                          std::string_view reason) {
  engine::Settings& settings = engine::Settings::Current();
  const std::string aside = std::string(key) + std::string(Suffix);
  // The content is compared, not just the key's presence, so a different unreadable text replaces
  // the earlier copy and is logged again.
  if (settings.HasKey(aside) && settings.GetString(aside) == text) {
    return;
  }
  settings.SetString(aside, text);
  Debugging::Console::LogError(std::string(what) + " stored under " + std::string(key) + " is unreadable (" +
                               std::string(reason) +
                               "); it reads as the default and the text is kept under " + aside);
}
