// The records the mediation client hands over with its callbacks: ad information, error information and the
// SDK configuration.
#pragma once

#include <string>

namespace services {

struct MaxAdInfo {
  std::string AdUnitIdentifier;
  std::string AdFormat;
  std::string NetworkName;
  std::string NetworkPlacement;
  std::string Placement;
  std::string CreativeIdentifier;
  double Revenue = 0;  // US dollars for this one impression; negative when the network did not tell
};

struct MaxErrorInfo {
  int Code = 0;
  std::string Message;

  // "Code: 204, Message: No fill", as reports show it.
  std::string ToString() const { return "Code: " + std::to_string(Code) + ", Message: " + Message; }
};

struct MaxSdkConfiguration {
  std::string CountryCode;
};

}  // namespace services
