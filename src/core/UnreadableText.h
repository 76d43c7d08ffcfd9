// Keeps a stored text that could not be read beside its key, so that reading it as the default loses nothing.
#pragma once

#include <string>
#include <string_view>

class UnreadableText {
 public:
  // Suffix of the key that keeps the unreadable text.
  static constexpr std::string_view Suffix = "_unreadable";

  // How many different unreadable texts of one key are kept.
  static constexpr int MaxCopies = 5;

  // The key of the n-th kept copy: key + Suffix for the first, key + Suffix + "_<n>" for the others.
  static std::string CopyKey(std::string_view key, int copy);
  // Stores `text` under the first free copy key and logs an error naming `what` and `reason`; nothing when
  // one copy already holds that text, so that a value read often is reported once. Beyond MaxCopies the text
  // is only logged.
  static void Keep(std::string_view key, std::string_view text, std::string_view what,
                   std::string_view reason);
};
