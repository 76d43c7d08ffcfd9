// Text tests the analytics and attribution rules share: blank, trimmed, and equal or ordered without regard
// to letter case (invariant simple case mapping).
#pragma once

#include <string>
#include <string_view>

class InvariantText {
 public:
  // Empty or only white space.
  static bool IsBlank(std::string_view text);
  // Without leading and trailing white space.
  static std::string Trim(std::string_view text);
  static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
};

// Orders texts by their lower-case form, so that keys differing only in letter case are one key.
struct CaseInsensitiveLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};
