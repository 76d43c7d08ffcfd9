// The install referrer handler.
#include "attribution/ConversionDataProvider/ConversionHandlerPlayInstall.h"

#include <functional>
#include <utility>

namespace Orvalle::ConversionDataProvider::Runtime {
namespace {

// Proposes a media source and a campaign from the store's install referrer. The referrer is kept
// until HandleInstallReferrerAsync fetches the target table and hashes it; a hash equal to the
// previous one ends the call. Otherwise the table is kept, the parser reads the referrer against
// it, and the setter gets both proposals followed by OnPropertiesUpdated. These proposals do not
// force an overwrite.
uint32_t TextHash(const std::string& text) {
  return static_cast<uint32_t>(std::hash<std::string>{}(text));
}

}  // namespace

ConversionHandlerPlayInstall::ConversionHandlerPlayInstall(std::shared_ptr<ConversionDataSetter> setter,
                                                           Logger logger,
                                                           MediaSourcesGetter targetMediaSourcesGetter,
                                                           std::string validOrganicNaming)
    : setter_(std::move(setter)),
      logger_(std::move(logger)),
      targetMediaSourcesGetter_(std::move(targetMediaSourcesGetter)),
      validOrganicNaming_(std::move(validOrganicNaming)) {}

void ConversionHandlerPlayInstall::CachePlayInstallReferrer(std::string referrer) {
  _cachedReferrer = std::move(referrer);
}

int32_t ConversionHandlerPlayInstall::MediaSourcesHash(const TargetMediaSources& table) {
  // Unsigned arithmetic makes the wrap well defined. An empty table gives 17; one pair with text
  // hashes a and b gives (17 * 31 + a) * 31 + b = 16337 + 31a + b. std::hash promises equal
  // results only within one run, so the value must not be saved for a later one.
  uint32_t hash = 17;
  for (const auto& [search, name] : table) {
    hash = hash * 31 + TextHash(search);
    hash = hash * 31 + TextHash(name);
  }
  return static_cast<int32_t>(hash);
}

void ConversionHandlerPlayInstall::HandleInstallReferrerAsync() {
  TargetMediaSources table = targetMediaSourcesGetter_ ? targetMediaSourcesGetter_() : TargetMediaSources{};
  const int32_t hash = MediaSourcesHash(table);
  // The previous hash starts at 0 while an empty table hashes to 17, so a first call with no
  // targets is still handled.
  if (hash == _previousMediaSourcesHash) {
    return;
  }
  // Must be set before the call below, which dereferences the optional table.
  _cachedTargetMediaSources = std::move(table);
  _previousMediaSourcesHash = hash;
  OnInstallReferrerDataReceived(_cachedReferrer);
}

void ConversionHandlerPlayInstall::OnInstallReferrerDataReceived(const std::optional<std::string>& referrer) {
  // Without a referrer the setter hears nothing, not even OnPropertiesUpdated.
  if (!referrer || referrer->empty()) {
    Log("install_referrer: mediaSourceError: empty referrer");
    return;
  }
  const PlayInstallReferrerConversionData parsed =
      parser_.ParseConversionData(*referrer, *_cachedTargetMediaSources, validOrganicNaming_);
  Log("install_referrer: parsed: original=" + *referrer + ", mediaSource=" + parsed.MediaSource.value_or("") +
      ", campaign=" + parsed.Campaign.value_or(""));
  const std::string owner(OwnerId);
  // An absent media source or campaign is proposed as well; IsValid is false for it.
  setter_->SetMediaSource(MediaSourceSetParameters(owner, *referrer, parsed.MediaSource, false));
  setter_->SetCampaign(CampaignSetParameters(owner, parsed.Campaign, false));
  setter_->OnPropertiesUpdated();
}

void ConversionHandlerPlayInstall::Log(std::string_view message) const {
  if (logger_) {
    logger_(message);
  }
}

}  // namespace Orvalle::ConversionDataProvider::Runtime
