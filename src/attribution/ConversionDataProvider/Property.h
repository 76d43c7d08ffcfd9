// The four attribution values and the proposals that set them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Orvalle::ConversionDataProvider::Runtime {

enum class Property { MediaSource = 0, Campaign = 1, Agency = 2, InstallTime = 3 };

// The names the four values go by in the attribution service's data, the analytics user properties and the
// "install_referrer_info" report.
inline constexpr std::string_view kMediaSourceName = "media_source";
inline constexpr std::string_view kCampaignName = "campaign";
inline constexpr std::string_view kAgencyName = "agency";
inline constexpr std::string_view kInstallTimeName = "install_time";

// The member name, as the log lines write it.
std::string_view PropertyName(Property property);

// A proposal of one value by one owner; a value may be absent (a null member of the source data).
class IConversionPropertySetParameters {
 public:
  virtual ~IConversionPropertySetParameters() = default;
  virtual Property PropertyType() const = 0;
  virtual const std::optional<std::string>& PropertyValue() const = 0;
  virtual const std::string& OwnerId() const = 0;
  virtual bool ForceOverwrite() const = 0;
  virtual bool IsValid() const = 0;
};

// The campaign, agency and install time proposals: valid when the value is not empty.
template <Property Type>
class PropertySetParameters : public IConversionPropertySetParameters {
 public:
  PropertySetParameters(std::string ownerId, std::optional<std::string> value, bool forceOverwrite)
      : ownerId_(std::move(ownerId)), value_(std::move(value)), forceOverwrite_(forceOverwrite) {}

  Property PropertyType() const override { return Type; }
  const std::optional<std::string>& PropertyValue() const override { return value_; }
  const std::string& OwnerId() const override { return ownerId_; }
  bool ForceOverwrite() const override { return forceOverwrite_; }
  bool IsValid() const override { return value_ && !value_->empty(); }

 private:
  std::string ownerId_;
  std::optional<std::string> value_;
  bool forceOverwrite_;
};

using CampaignSetParameters = PropertySetParameters<Property::Campaign>;
using AgencySetParameters = PropertySetParameters<Property::Agency>;
using InstallTimeSetParameters = PropertySetParameters<Property::InstallTime>;

// A media source with the raw data it came from; "unknown" is no valid media source.
class MediaSourceSetParameters : public IConversionPropertySetParameters {
 public:
  MediaSourceSetParameters(std::string ownerId, std::optional<std::string> referrer,
                           std::optional<std::string> mediaSource, bool forceOverwrite)
      : ownerId_(std::move(ownerId)),
        referrer_(std::move(referrer)),
        value_(std::move(mediaSource)),
        forceOverwrite_(forceOverwrite) {}

  Property PropertyType() const override { return Property::MediaSource; }
  const std::optional<std::string>& PropertyValue() const override { return value_; }
  const std::string& OwnerId() const override { return ownerId_; }
  bool ForceOverwrite() const override { return forceOverwrite_; }
  bool IsValid() const override { return value_ && !value_->empty() && *value_ != "unknown"; }
  const std::optional<std::string>& Referrer() const { return referrer_; }

 private:
  std::string ownerId_;
  std::optional<std::string> referrer_;
  std::optional<std::string> value_;
  bool forceOverwrite_;
};

}  // namespace Orvalle::ConversionDataProvider::Runtime
