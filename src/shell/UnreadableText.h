// Keeps a stored text that could not be read beside its key, so that reading it as the default loses nothing.
#pragma once

#include <string_view>

class UnreadableText {
 public:
  // Suffix of the key that keeps the unreadable text.
  static constexpr std::string_view Suffix = "_unreadable";

  // Stores `text` under `key` + Suffix and logs an error naming `what` and `reason`; nothing when that copy
  // is already stored, so that a value read often is reported once.
  static void Keep(std::string_view key, std::string_view text, std::string_view what,
                   std::string_view reason);
};
