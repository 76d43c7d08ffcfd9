// Blank, trimmed and case-blind text tests.
#include "Analytics/InvariantText.h"

#include <algorithm>

#include "lang/TextCase.h"

namespace {

// Tests, trims and compares text byte by byte. Equality and key order both come from Compare, so a
// lookup in a map ordered by CaseInsensitiveLess agrees with EqualsIgnoreCase. White space means
// the six ASCII characters below; a non-breaking space, for example, is not trimmed.
bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsAscii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      return false;
    }
  }
  return true;
}

char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Most keys are plain ASCII; those compare without building a lower-case copy.
int Compare(std::string_view a, std::string_view b) {
  // One byte of 0x80 or above in either text sends both through the slower lower-casing below.
  if (IsAscii(a) && IsAscii(b)) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
      const char x = AsciiLower(a[i]);
      const char y = AsciiLower(b[i]);
      if (x != y) {
        return x < y ? -1 : 1;
      }
    }
    // The common part is equal, so the shorter text sorts first: "ab" comes before "ABC".
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
  }
  return lang::TextCase::ToLower(a).compare(lang::TextCase::ToLower(b));
}

}  // namespace

bool InvariantText::IsBlank(std::string_view text) {
  // An empty text never enters the loop and so counts as blank.
  for (char c : text) {
    if (!IsWhiteSpace(c)) {
      return false;
    }
  }
  return true;
}

std::string InvariantText::Trim(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsWhiteSpace(text[begin])) {
    ++begin;
  }
  // The bound is begin, not 0: in an all-blank text the first loop has already moved begin to the
  // end, and the result is empty.
  while (end > begin && IsWhiteSpace(text[end - 1])) {
    --end;
  }
  return std::string(text.substr(begin, end - begin));
}

bool InvariantText::EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return Compare(a, b) == 0;
}

bool CaseInsensitiveLess::operator()(std::string_view a, std::string_view b) const {
  return Compare(a, b) < 0;
}
