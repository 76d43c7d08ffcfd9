// Reading the simulated network's script, bounded as every file from outside.
#include "services/MediationScript.h"

#include <filesystem>
#include <utility>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Paths.h"

namespace services {
namespace {

// Turns mediation.json into load answers and overlay timings, then hands the answers out one load
// at a time. ReadFrom fetches the text and FromJsonText parses it; a number outside its range
// falls back to its default, so a partly wrong file still gives a usable script. NextLoad keeps no
// position of its own: the caller passes the load's index, and the same index gives the same
// answer until SetLoads replaces that unit's list.
constexpr engine::JsonLimits kLimits{.maxBytes = 64u << 10, .maxDepth = 8, .maxValues = 4096};
constexpr std::size_t kMostAnswersPerUnit = 64;
// Longer waits would only look like a hang; shorter ones would answer in the same frame as the call.
constexpr double kLongestDelay = 3600;

// An out-of-range value gives the fallback, not the nearest bound: 4000 and -1 are dropped, while
// 0 and 3600 pass. NaN is dropped too, since it fails both comparisons.
double Seconds(const nlohmann::json& object, std::string_view member, double fallback) {
  const double value = engine::JsonGet(object, member, fallback);
  return value >= 0 && value <= kLongestDelay ? value : fallback;
}

MaxSdk::LoadOutcome OutcomeOf(const nlohmann::json& entry) {
  MaxSdk::LoadOutcome outcome;
  outcome.fill = engine::JsonGet(entry, "fill", true);
  outcome.code = engine::JsonGet(entry, "code", outcome.code);
  outcome.delay = Seconds(entry, "delay", outcome.delay);
  const double revenue = engine::JsonGet(entry, "revenue", outcome.revenue);
  // 1000 and above or a negative amount keeps the default, so a script cannot ask for a negative
  // revenue here.
  outcome.revenue = revenue >= 0 && revenue < 1000 ? revenue : outcome.revenue;
  return outcome;
}

}  // namespace

MediationScript MediationScript::ReadFrom(const std::string& userDir) {
  const std::filesystem::path path = std::filesystem::path(userDir) / kFileName;
  std::error_code error;
  // An empty folder would leave a path relative to the working directory, so it is refused first.
  // With the error code a failed lookup counts as no file instead of throwing.
  if (userDir.empty() || !std::filesystem::exists(path, error)) {
    return {};
  }
  const std::optional<std::string> text = engine::Paths::ReadText(userDir, kFileName);
  if (!text) {
    return {};
  }
  engine::Log::Info("Mediation script read from " + std::string(kFileName));
  return FromJsonText(*text);
}

MediationScript MediationScript::FromJsonText(std::string_view text) {
  MediationScript script;
  std::string error;
  const std::optional<nlohmann::json> document = engine::ParseJson(text, &error, kLimits);
  if (!document || !document->is_object()) {
    engine::Log::Warning("The mediation script is no JSON object (" + (error.empty() ? "wrong type" : error) +
                         "); the simulated network keeps its defaults");
    return script;
  }
  script.tablet_ = engine::JsonGet(*document, "tablet", false);
  script.country_ = engine::JsonGet(*document, "country", script.country_);
  if (script.country_.size() > 8) {
    script.country_ = "US";
  }
  if (auto units = document->find("units"); units != document->end() && units->is_object()) {
    for (const auto& [unit, answers] : units->items()) {
      if (!answers.is_array() || answers.empty() || answers.size() > kMostAnswersPerUnit) {
        engine::Log::Warning("The mediation script's answers of '" + unit + "' are not a list of 1 to " +
                             std::to_string(kMostAnswersPerUnit) + "; the unit fills");
        continue;
      }
      // The entry is made only after the checks: an empty one would be found by NextLoad and hide
      // the answers of "*".
      Answers& entry = script.loads_[unit];
      entry.cycle = true;
      for (const nlohmann::json& answer : answers) {
        entry.outcomes.push_back(OutcomeOf(answer));
      }
    }
  }
  if (auto show = document->find("show"); show != document->end() && show->is_object()) {
    MaxSdk::OverlayTimings& t = script.timings_;
    t.interstitialCloseButton = Seconds(*show, "interstitialCloseButton", t.interstitialCloseButton);
    t.interstitialClose = Seconds(*show, "interstitialClose", t.interstitialClose);
    t.rewardedReward = Seconds(*show, "rewardedReward", t.rewardedReward);
    t.rewardedClose = Seconds(*show, "rewardedClose", t.rewardedClose);
    const double pay = Seconds(*show, "bannerPayEvery", t.bannerPayEvery);
    // Seconds alone would accept 0; a pay interval under one second keeps the default.
    t.bannerPayEvery = pay >= 1 ? pay : t.bannerPayEvery;
  }
  return script;
}

MaxSdk::LoadOutcome MediationScript::NextLoad(std::string_view adUnit, std::size_t index) const {
  auto it = loads_.find(adUnit);
  if (it == loads_.end()) {
    it = loads_.find(kAnyUnit);
  }
  // SetLoads may store an empty list, which would mean a division by zero or a wrapped size() - 1
  // below.
  if (it == loads_.end() || it->second.outcomes.empty()) {
    return {};
  }
  const std::vector<MaxSdk::LoadOutcome>& outcomes = it->second.outcomes;
  // With three outcomes, index 4 gives the second one in a cycle (4 % 3 = 1) and the third one in
  // a queue (capped at 2).
  return it->second.cycle ? outcomes[index % outcomes.size()]
                          : outcomes[std::min(index, outcomes.size() - 1)];
}

// Replaces all the unit's answers, those read from the file included.
void MediationScript::SetLoads(std::string_view adUnit, std::vector<MaxSdk::LoadOutcome> outcomes) {
  loads_[std::string(adUnit)] = Answers{std::move(outcomes), false};
}

}  // namespace services
