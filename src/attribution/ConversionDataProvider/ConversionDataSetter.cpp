// The overwrite rules of the attribution values.
#include "attribution/ConversionDataProvider/ConversionDataSetter.h"

#include "Analytics/InvariantText.h"

namespace Orvalle::ConversionDataProvider::Runtime {
namespace {

// Judges each proposed attribution value against the one already applied and passes the accepted
// ones to the save-and-send function. Media sources follow a rule of their own that ranks organic
// below other sources, while campaign, agency and install time share a simpler one. Both rules end
// in Apply, which drops empty values. Storage is only read here, so an accepted value counts as
// applied for later proposals only once the save function has stored it.
constexpr std::string_view kOrganic = "Organic";

bool IsOrganic(std::string_view value) {
  return InvariantText::EqualsIgnoreCase(value, kOrganic);
}

// Nothing meaningful applied yet.
bool IsUndefined(std::string_view saved) {
  // The comparison is case-sensitive, unlike IsOrganic: "unknown" counts as undefined, "Unknown"
  // does not.
  return saved.empty() || saved == "unknown";
}

// Keeps a missing value apart from an empty text in the report, whereas Text folds both into "".
AnalyticValue OrAbsent(const std::optional<std::string>& value) {
  AnalyticValue result;
  if (value) {
    result = AnalyticValue(*value);
  }
  return result;
}

std::string Text(const std::optional<std::string>& value) {
  return value.value_or("");
}

}  // namespace

std::string_view PropertyName(Property property) {
  switch (property) {
    case Property::MediaSource:
      return "MediaSource";
    case Property::Campaign:
      return "Campaign";
    case Property::Agency:
      return "Agency";
    case Property::InstallTime:
      return "InstallTime";
  }
  // Reached only by a value outside the enumerators.
  return "MediaSource";
}

ConversionDataSetter::ConversionDataSetter(std::shared_ptr<IConversionDataInfoStorageProvider> storage,
                                           Logger logger, EventSender eventSender, SaveAndSend saveAndSend,
                                           FinishListener finished)
    : storage_(std::move(storage)),
      logger_(std::move(logger)),
      eventSender_(std::move(eventSender)),
      saveAndSend_(std::move(saveAndSend)),
      finished_(std::move(finished)) {}

void ConversionDataSetter::SetMediaSource(MediaSourceSetParameters proposal) {
  LogFlowEvent(proposal.OwnerId() + ": enqueue mediaSource=" + Text(proposal.PropertyValue()) +
               ", forceOverwrite=" + (proposal.ForceOverwrite() ? "True" : "False"));
  // Cached before the move below empties the proposal, and before any rule runs, so rejected
  // proposals also appear in the report.
  CacheMediaSourceSetParams(proposal);
  _receivedMediaSources.push_back(std::move(proposal));
  while (!_receivedMediaSources.empty()) {
    // The entry is taken out of the queue before its rule runs. If the save function calls
    // SetMediaSource again, the nested call works on the remaining entries and does not meet this
    // one twice.
    const MediaSourceSetParameters next = std::move(_receivedMediaSources.front());
    _receivedMediaSources.pop_front();
    ApplyMediaSourceRule(next);
  }
}

// Queued like media sources, but judged by the common rule and not cached for the report.
void ConversionDataSetter::SetCampaign(CampaignSetParameters proposal) {
  LogFlowEvent(proposal.OwnerId() + ": enqueue campaign=" + Text(proposal.PropertyValue()) +
               ", forceOverwrite=" + (proposal.ForceOverwrite() ? "True" : "False"));
  _receivedCampaigns.push_back(std::move(proposal));
  while (!_receivedCampaigns.empty()) {
    const CampaignSetParameters next = std::move(_receivedCampaigns.front());
    _receivedCampaigns.pop_front();
    ApplyCommonRule(next);
  }
}

void ConversionDataSetter::SetAgency(const AgencySetParameters& proposal) {
  ApplyCommonRule(proposal);
}

// GetSavedValue gives an empty text for the install time, so the common rule lets every proposal
// through and only an empty one is dropped, in Apply.
void ConversionDataSetter::SetInstallTime(const InstallTimeSetParameters& proposal) {
  ApplyCommonRule(proposal);
}

void ConversionDataSetter::CacheMediaSourceSetParams(MediaSourceSetParameters proposal) {
  for (auto& [owner, cached] : _cachedMediaSourceParams) {
    if (owner == proposal.OwnerId()) {
      // Replacing in place keeps the owner's position, and so the order of owners in the report.
      cached = std::move(proposal);
      return;
    }
  }
  _cachedMediaSourceParams.emplace_back(proposal.OwnerId(), std::move(proposal));
}

void ConversionDataSetter::ApplyMediaSourceRule(const MediaSourceSetParameters& proposal) {
  const std::string saved = storage_->AppliedMediaSource();
  const std::string value = Text(proposal.PropertyValue());
  // A forced proposal must be valid and differ from the saved value, and even then organic cannot
  // displace a real source: saved "partnerA" with a forced "Organic" stays "partnerA", while saved
  // "unknown" gives way.
  const bool forcedSaveAllowed =
      proposal.IsValid() && saved != value && (!IsOrganic(value) || IsUndefined(saved));
  // Without force, a real source still replaces organic: saved "Organic" and a valid "partnerA"
  // gives "partnerA". Saved "partnerA" and an unforced "partnerB" changes nothing.
  const bool replacesOrganic = !proposal.ForceOverwrite() && IsOrganic(saved) && !IsOrganic(value);
  if (saved.empty() || (proposal.ForceOverwrite() && forcedSaveAllowed) ||
      (proposal.IsValid() && (IsUndefined(saved) || replacesOrganic))) {
    Apply(proposal);
  }
}

void ConversionDataSetter::ApplyCommonRule(const IConversionPropertySetParameters& proposal) {
  const std::string saved = GetSavedValue(proposal.PropertyType());
  // The first value wins unless a later one is forced, valid and different. With "c1" saved, an
  // unforced "c2" is ignored, a forced valid "c2" is applied, and a forced "c1" is skipped as no
  // change.
  if (saved.empty() ||
      (proposal.ForceOverwrite() && proposal.IsValid() && Text(proposal.PropertyValue()) != saved)) {
    Apply(proposal);
  }
}

void ConversionDataSetter::Apply(const IConversionPropertySetParameters& proposal) {
  const std::string name(PropertyName(proposal.PropertyType()));
  const std::string value = Text(proposal.PropertyValue());
  // An empty saved value admits proposals without a validity check, so this test is what keeps an
  // empty text from being saved.
  if (value.empty()) {
    LogFlowEvent(proposal.OwnerId() + ": discard empty " + name);
    return;
  }
  LogFlowEvent(proposal.OwnerId() + ": applying " + name + "=" + value);
  if (saveAndSend_) {
    // The saved value is read before the function runs, so the function receives the old value
    // next to the new one.
    saveAndSend_(proposal, GetSavedValue(proposal.PropertyType()));
  }
}

void ConversionDataSetter::ReportInstallReferrerInfo() {
  AnalyticParameters info;
  // Each owner gets an entry with its latest proposal, applied or not; the media source set after
  // the loop is the one in storage, so the two can differ.
  for (const auto& [owner, proposal] : _cachedMediaSourceParams) {
    AnalyticValue::Map entry;
    entry.emplace_back("referrer", OrAbsent(proposal.Referrer()));
    entry.emplace_back(std::string(kMediaSourceName), OrAbsent(proposal.PropertyValue()));
    info.Set(owner, std::move(entry));
  }
  info.Set(kMediaSourceName, storage_->AppliedMediaSource());
  if (eventSender_) {
    eventSender_("install_referrer_info", info);
  }
}

void ConversionDataSetter::OnPropertiesUpdated() {
  // The report goes out before the finish listener runs, so it shows the state before anything the
  // listener changes.
  ReportInstallReferrerInfo();
  if (finished_) {
    finished_();
  }
}

std::string ConversionDataSetter::GetSavedValue(Property type) const {
  switch (type) {
    case Property::MediaSource:
      return storage_->AppliedMediaSource();
    case Property::Campaign:
      return storage_->AppliedCampaign();
    case Property::Agency:
      return storage_->AppliedAgency();
    case Property::InstallTime:
      return {};
  }
  return {};
}

void ConversionDataSetter::LogFlowEvent(std::string_view text) const {
  if (logger_) {
    logger_(text);
  }
}

}  // namespace Orvalle::ConversionDataProvider::Runtime
