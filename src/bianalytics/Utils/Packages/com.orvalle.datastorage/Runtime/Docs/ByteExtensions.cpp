// UTF-16 sizes without converting plain ASCII text.
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/ByteExtensions.h"

#include <algorithm>

#include "lang/Utf.h"

namespace Orvalle::DataStorage {

// Measures a UTF-8 text as UTF-16: pure ASCII counts two bytes per character directly, other text
// is converted first, so "é" gives 2, not 4.
std::int64_t ByteExtensions::GetSizeInBytes(std::string_view text) {
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    return static_cast<std::int64_t>(text.size()) * 2;
  }
  return static_cast<std::int64_t>(lang::Utf::ToUtf16(text).size()) * 2;
}

}  // namespace Orvalle::DataStorage
