// The attribution values in the settings store, each a text under "qv_conversion_data_" + its name.
#pragma once

#include <string>
#include <string_view>

#include "attribution/ConversionDataProvider/IConversionDataInfoStorageProvider.h"

// Implements the storage interface that the attribution rules read from, and adds the setters for
// the applied values. The rules see only the interface, so code that saves an applied value needs
// this concrete type. The object has no data members: instances are interchangeable, and what one
// writes another reads.
class ConversionDataInfoStorageProvider
    : public Orvalle::ConversionDataProvider::Runtime::IConversionDataInfoStorageProvider {
 public:
  static constexpr std::string_view Prefix = "qv_conversion_data_";
  // The keys are spelled out in full and not built from Prefix, so a change to Prefix alone moves
  // nothing; changing a key leaves values already saved under the old one unread.
  static constexpr std::string_view AfConversionDataKey = "qv_conversion_data_af_conversion_data";
  static constexpr std::string_view AfMediaSourceKey = "qv_conversion_data_af_media_source";
  static constexpr std::string_view AppliedMediaSourceKey = "qv_conversion_data_applied_media_source";
  static constexpr std::string_view AppliedCampaignKey = "qv_conversion_data_applied_campaign";
  static constexpr std::string_view AppliedAgencyKey = "qv_conversion_data_applied_agency";
  static constexpr std::string_view AppliedInstallTimeKey = "qv_conversion_data_applied_install_time";

  std::string AfConversionData() const override;
  void SetAfConversionData(std::string_view value) override;
  std::string AfMediaSource() const override;
  void SetAfMediaSource(std::string_view value) override;
  std::string AppliedMediaSource() const override;
  std::string AppliedCampaign() const override;
  std::string AppliedAgency() const override;
  // Not part of the interface, so it cannot be reached through an interface pointer.
  std::string AppliedInstallTime() const;
  void SetAppliedMediaSource(std::string_view value);
  void SetAppliedCampaign(std::string_view value);
  void SetAppliedAgency(std::string_view value);
  void SetAppliedInstallTime(std::string_view value);
};
