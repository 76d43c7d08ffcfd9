// The text form of a BI event record: one line of ASCII JSON, no white space, entries in insertion order.
#pragma once

#include <string>

#include "bianalytics/Records/BiValue.h"

namespace Orvalle::BiAnalytics {

// No state. Texts are read as UTF-8 and every UTF-16 code unit outside U+0020..U+007E is written as a
// lower-case \u escape (the usual two-character escapes for quote, backslash, \b, \f, \n, \r and \t); an
// ill-formed sequence stands for U+FFFD. Reals are the shortest text that reads back to the same 32- or
// 64-bit value with '.'; a real that is not finite has no JSON form and is written as null.
class EventJsonConverter {
 public:
  static std::string ConvertDataToJSon(const BiValue& fullEventData);
};

}  // namespace Orvalle::BiAnalytics
