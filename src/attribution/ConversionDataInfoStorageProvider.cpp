// Attribution values in the settings store; a missing key reads as the empty text.
#include "attribution/ConversionDataInfoStorageProvider.h"

#include "engine/Settings.h"

namespace {

// Maps each attribution value to its own key in the settings store. All getters go through Read
// and all setters through Write, which look up the current settings on every call, so no copy is
// held here that could grow stale. Setters write whatever they are given, an empty text included;
// deciding whether a value may replace another is left to the caller.
std::string Read(std::string_view key) {
  return engine::Settings::Current().GetString(key);
}

// Replaces the earlier text under the key without comparing. Since a missing key and an empty text
// read alike, writing an empty text makes a value look unset to the getters.
void Write(std::string_view key, std::string_view value) {
  engine::Settings::Current().SetString(key, value);
}

}  // namespace

std::string ConversionDataInfoStorageProvider::AfConversionData() const {
  return Read(AfConversionDataKey);
}
void ConversionDataInfoStorageProvider::SetAfConversionData(std::string_view value) {
  Write(AfConversionDataKey, value);
}
std::string ConversionDataInfoStorageProvider::AfMediaSource() const {
  return Read(AfMediaSourceKey);
}
void ConversionDataInfoStorageProvider::SetAfMediaSource(std::string_view value) {
  Write(AfMediaSourceKey, value);
}
std::string ConversionDataInfoStorageProvider::AppliedMediaSource() const {
  return Read(AppliedMediaSourceKey);
}
std::string ConversionDataInfoStorageProvider::AppliedCampaign() const {
  return Read(AppliedCampaignKey);
}
std::string ConversionDataInfoStorageProvider::AppliedAgency() const {
  return Read(AppliedAgencyKey);
}
std::string ConversionDataInfoStorageProvider::AppliedInstallTime() const {
  return Read(AppliedInstallTimeKey);
}
void ConversionDataInfoStorageProvider::SetAppliedMediaSource(std::string_view value) {
  Write(AppliedMediaSourceKey, value);
}
void ConversionDataInfoStorageProvider::SetAppliedCampaign(std::string_view value) {
  Write(AppliedCampaignKey, value);
}
void ConversionDataInfoStorageProvider::SetAppliedAgency(std::string_view value) {
  Write(AppliedAgencyKey, value);
}
void ConversionDataInfoStorageProvider::SetAppliedInstallTime(std::string_view value) {
  Write(AppliedInstallTimeKey, value);
}
