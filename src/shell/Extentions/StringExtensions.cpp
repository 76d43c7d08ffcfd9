// Text helpers of the interface code.
#include "shell/Extentions/StringExtensions.h"

#include "lang/TextCase.h"
#include "lang/Utf.h"

namespace Extentions {

// Upper-cases both texts as UTF-16 before searching, so "tra" is found in "ASTRAL"; the caller's
// texts stay unchanged.
bool StringExtensions::ContainsIgnoreCase(std::string_view source, std::string_view toCheck) {
  const std::u16string haystack = lang::TextCase::ToUpper(lang::Utf::ToUtf16(source));
  const std::u16string needle = lang::TextCase::ToUpper(lang::Utf::ToUtf16(toCheck));
  return haystack.find(needle) != std::u16string::npos;
}

}  // namespace Extentions
