// Where the attribution values live between runs: the last conversion data, the media source derived from
// it, and the applied values.
#pragma once

#include <string>
#include <string_view>

namespace Orvalle::ConversionDataProvider::Runtime {

class IConversionDataInfoStorageProvider {
 public:
  virtual ~IConversionDataInfoStorageProvider() = default;
  virtual std::string AfConversionData() const = 0;
  virtual void SetAfConversionData(std::string_view value) = 0;
  virtual std::string AfMediaSource() const = 0;
  virtual void SetAfMediaSource(std::string_view value) = 0;
  virtual std::string AppliedMediaSource() const = 0;
  virtual std::string AppliedCampaign() const = 0;
  virtual std::string AppliedAgency() const = 0;
};

}  // namespace Orvalle::ConversionDataProvider::Runtime
