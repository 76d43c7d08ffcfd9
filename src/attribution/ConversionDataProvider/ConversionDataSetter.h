// Decides, value by value, whether a proposal replaces the applied attribution value, hands every accepted
// value to the save-and-send function and reports "install_referrer_info".
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "attribution/ConversionDataProvider/ConversionDataProviderParams.h"

namespace Orvalle::ConversionDataProvider::Runtime {

class ConversionDataSetter {
 public:
  ConversionDataSetter(std::shared_ptr<IConversionDataInfoStorageProvider> storage, Logger logger,
                       EventSender eventSender, SaveAndSend saveAndSend, FinishListener finished);

  void SetMediaSource(MediaSourceSetParameters proposal);
  void SetCampaign(CampaignSetParameters proposal);
  void SetAgency(const AgencySetParameters& proposal);
  void SetInstallTime(const InstallTimeSetParameters& proposal);
  // Remembers the proposal as its owner's latest without applying anything.
  void CacheMediaSourceSetParams(MediaSourceSetParameters proposal);
  void ReportInstallReferrerInfo();
  void OnPropertiesUpdated();
  // The applied media source, campaign or agency; empty for the install time.
  std::string GetSavedValue(Property type) const;
  void LogFlowEvent(std::string_view text) const;

 private:
  void ApplyMediaSourceRule(const MediaSourceSetParameters& proposal);
  void ApplyCommonRule(const IConversionPropertySetParameters& proposal);
  void Apply(const IConversionPropertySetParameters& proposal);

  std::shared_ptr<IConversionDataInfoStorageProvider> storage_;
  Logger logger_;
  EventSender eventSender_;
  SaveAndSend saveAndSend_;
  FinishListener finished_;
  std::deque<MediaSourceSetParameters> _receivedMediaSources;
  std::deque<CampaignSetParameters> _receivedCampaigns;
  // Each owner's latest media-source proposal, owners in the order they first appeared.
  std::vector<std::pair<std::string, MediaSourceSetParameters>> _cachedMediaSourceParams;
};

}  // namespace Orvalle::ConversionDataProvider::Runtime
