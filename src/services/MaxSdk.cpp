// The mediation stand-in: per-unit load answers and show timelines on the real-time clock, recorded calls,
// and the program's overlays.
#include "services/MaxSdk.h"

#include <algorithm>
#include <map>
#include <thread>
#include <utility>

#include "engine/Process.h"
#include "lang/NumberText.h"
#include "services/DelayedAnswers.h"
#include "services/MediationScript.h"
#include "services/ServiceCallLog.h"
#include "services/SimNetOverlay.h"

namespace services {
namespace {

// Simulates the mediation client over one SdkState per process: load results, show steps, banner
// payments and the initialisation answer are queued on its DelayedAnswers and raise events when
// due. A unit needs a fill before a show can succeed; the show spends that fill and then follows a
// timeline, scripted for the unit or built from the overlay timings. Queued answers are not
// cancelled here, so shows and banners carry generation numbers, and close steps and banner
// payments do nothing once theirs is outdated. Requests and raised callbacks go to the
// service-call log, callbacks just before their delivery.
constexpr std::string_view kService = "mediation";
constexpr std::string_view kNetwork = "SimNet";

struct UnitState {
  std::string format;
  // Position of the unit's next load in its scripted outcomes; nextShow does the same for scripted
  // timelines and stays put while none are scripted.
  std::size_t nextLoad = 0;
  std::size_t nextShow = 0;
  // Set by a fill and cleared by the next load or show. The information below outlives it, so
  // GetAdInfo still answers after the ad was shown.
  bool ready = false;
  std::optional<MaxAdInfo> info;
};

// The full-screen ad now on display. The events pointer refers to a member of SdkState, so it
// stays valid as long as the state that holds this record.
struct Showing {
  std::string unit;
  MaxAdEvents* events = nullptr;
  int generation = 0;
  bool rewarded = false;
};

struct SdkState {
  bool testMode = false;
  bool started = false;
  bool initialized = false;
  bool hold = false;
  // Set when the initialisation answer came due during a hold, which tells HoldInitialization that
  // it has to queue the answer again.
  bool heldAnswer = false;
  bool offThread = false;
  MediationScript script;
  MaxSdkConfiguration configuration;
  std::map<std::string, UnitState, std::less<>> units;
  std::map<std::string, std::vector<MaxSdk::ShowTimeline>, std::less<>> shows;
  MaxAdEvents interstitial;
  MaxAdEvents rewarded;
  MaxAdEvents banner;
  MaxAdEvents mrec;
  engine::Event<MaxSdkConfiguration> onInitialized;
  std::optional<Showing> showing;
  // Number of the latest show, raised before use, so the first show is 1 and the 0 in
  // closedByPlayer matches no show.
  int generation = 0;
  int closedByPlayer = 0;
  // Covers the frame between an accepted show and its display, when showing is still empty.
  bool showPending = false;
  std::optional<std::string> shownBanner;
  // Raised by each change of the shown banner, which outdates the payments queued for the previous
  // one.
  int bannerGeneration = 0;
  // Starts at -1 so that it differs from the initial bannerGeneration of 0; equality means that
  // this showing has already been displayed.
  int displayedBannerGeneration = -1;
  DelayedAnswers<std::function<void()>> answers{[](std::function<void()>& answer) { answer(); }};
};

SdkState& State() {
  return engine::Process::Current().State<SdkState>();
}

void Record(std::string_view operation, std::vector<CallArgument> arguments = {}) {
  ServiceCallLog::Instance().Record(kService, operation, std::move(arguments));
}

// Client callbacks reach the game on the thread the client uses.
void Deliver(const std::function<void()>& raise) {
  // The join keeps the frame waiting for the handlers, and it keeps the caller's locals alive,
  // which the callbacks capture by reference.
  if (State().offThread) {
    std::thread thread(raise);
    thread.join();
  } else {
    raise();
  }
}

// Finds the unit or creates it. The format is fixed by the first call for an identifier; later
// calls do not change it. References into the map survive later insertions, so callers may keep
// one while other units are added.
UnitState& Unit(std::string_view adUnit, std::string_view format) {
  SdkState& state = State();
  auto it = state.units.find(adUnit);
  if (it == state.units.end()) {
    UnitState unit;
    unit.format = std::string(format);
    it = state.units.emplace(std::string(adUnit), std::move(unit)).first;
  }
  return it->second;
}

MaxAdInfo InfoFor(std::string_view adUnit, const UnitState& unit, double revenue,
                  std::string_view placement) {
  MaxAdInfo info;
  info.AdUnitIdentifier = std::string(adUnit);
  info.AdFormat = unit.format;
  info.NetworkName = std::string(kNetwork);
  info.NetworkPlacement = std::string(adUnit) + "-sim";
  info.Placement = std::string(placement);
  info.CreativeIdentifier = "sim-creative";
  info.Revenue = revenue;
  return info;
}

void DisplayShownBanner(const std::string& adUnit);

// Takes the next scripted outcome at once but applies it only after the outcome's delay. The
// queued answer keeps its own copy of the identifier, since the view may be gone by then, while
// the events live in SdkState and can be held by reference.
void Load(std::string_view adUnit, std::string_view format, MaxAdEvents& events) {
  SdkState& state = State();
  UnitState& unit = Unit(adUnit, format);
  const MaxSdk::LoadOutcome outcome = state.script.NextLoad(adUnit, unit.nextLoad++);
  Record("Load" + std::string(format), {{"adUnit", std::string(adUnit)}});
  // A reload makes the unit not ready until its answer arrives, even if an earlier fill had not
  // been shown.
  unit.ready = false;
  state.answers.AddAfterSeconds(
      [unitId = std::string(adUnit), outcome, &events] {
        UnitState& answered = State().units[unitId];
        if (outcome.fill) {
          answered.ready = true;
          answered.info = InfoFor(unitId, answered, outcome.revenue, "");
          Record("OnAdLoadedEvent",
                 {{"format", answered.format}, {"adUnit", unitId}, {"network", std::string(kNetwork)}});
          // Handlers get a copy, so a load or show started inside one cannot change the
          // information that the remaining handlers receive.
          MaxAdInfo info = *answered.info;
          Deliver([&] { events.OnAdLoadedEvent.Invoke(unitId, info); });
          // Comes after the loaded event, so a handler that calls ShowBanner for this unit has
          // already displayed it, and this call then finds nothing left to do.
          DisplayShownBanner(unitId);
        } else {
          MaxErrorInfo error{outcome.code, outcome.code == 204 ? "No fill" : "Simulated failure"};
          Record("OnAdLoadFailedEvent",
                 {{"format", answered.format}, {"adUnit", unitId}, {"code", int64_t{outcome.code}}});
          Deliver([&] { events.OnAdLoadFailedEvent.Invoke(unitId, error); });
        }
      },
      outcome.delay);
}

bool IsReady(std::string_view adUnit) {
  const SdkState& state = State();
  auto it = state.units.find(adUnit);
  return it != state.units.end() && it->second.ready;
}

void EndShow(int generation, bool byPlayer);

// Runs the step only if the same show is still on display when it falls due. If show 1 was closed
// early and show 2 is running, the close queued for show 1 is dropped.
void ScheduleShowStep(double at, std::function<void()> step, int generation) {
  State().answers.AddAfterSeconds(
      [generation, step = std::move(step)] {
        const SdkState& state = State();
        if (state.showing && state.showing->generation == generation) {
          step();
        }
      },
      at);
}

// A scripted reward may come after the close; a player's early close earns none.
void GiveReward(int generation, const std::string& unitId, MaxAdEvents& events) {
  SdkState& state = State();
  // Compares with the show the player closed last. A close by timeline does not set that number,
  // so a reward due after such a close is still given.
  if (state.closedByPlayer == generation) {
    return;
  }
  const MaxAdInfo info = state.units[unitId].info.value_or(MaxAdInfo{});
  Record("OnAdReceivedRewardEvent", {{"format", info.AdFormat}, {"adUnit", unitId}});
  Deliver([&] { events.OnAdReceivedRewardEvent.Invoke(unitId, MaxReward{"coins", 1}, info); });
}

// Decides the outcome during the call but reports it one frame later. The timeline's seconds count
// from that display, not from the call: with the default timings a rewarded ad pays its reward 15
// seconds after it and closes at 16.
void Show(std::string_view adUnit, std::string_view placement, std::string_view format, MaxAdEvents& events,
          bool rewardedFormat) {
  SdkState& state = State();
  Record("Show" + std::string(format),
         {{"adUnit", std::string(adUnit)}, {"placement", std::string(placement)}});
  UnitState& unit = Unit(adUnit, format);
  const std::string unitId(adUnit);
  // A unit that was never filled still needs information for the failure event, so it is made up
  // here with zero revenue.
  MaxAdInfo info = unit.info.value_or(InfoFor(adUnit, unit, 0, placement));
  info.Placement = std::string(placement);
  MaxSdk::ShowTimeline timeline;
  const MaxSdk::OverlayTimings& timings = state.script.Timings();
  auto scripted = state.shows.find(adUnit);
  if (scripted != state.shows.end() && !scripted->second.empty()) {
    // The last timeline repeats: with two scripted, successive shows use entries 0, 1, 1 and so
    // on. An empty list counts as none and falls through to the default timings.
    timeline = scripted->second[std::min(unit.nextShow++, scripted->second.size() - 1)];
  } else if (rewardedFormat) {
    timeline.rewardAt = timings.rewardedReward;
    timeline.hiddenAt = timings.rewardedClose;
  } else {
    timeline.hiddenAt = timings.interstitialClose;
  }
  // One full-screen ad at a time, as on a device.
  if (!unit.ready || state.showing || state.showPending) {
    timeline.displayFails = true;
  }
  state.showPending = !timeline.displayFails;
  // The fill is spent by the call itself, so the unit reports not ready before the display and
  // needs another load.
  unit.ready = false;
  const int generation = ++state.generation;
  state.answers.AddAfterFrames(
      [unitId, info, timeline, generation, rewardedFormat, &events] {
        SdkState& now = State();
        if (!timeline.displayFails) {
          now.showPending = false;
        }
        if (timeline.displayFails) {
          MaxErrorInfo error{-23, "Ad not ready to be shown"};
          Record("OnAdDisplayFailedEvent",
                 {{"format", info.AdFormat}, {"adUnit", unitId}, {"code", int64_t{error.Code}}});
          Deliver([&] { events.OnAdDisplayFailedEvent.Invoke(unitId, error, info); });
          return;
        }
        // Set before the displayed event is raised, so a handler can already close this ad through
        // CloseShowingAd.
        now.showing = Showing{unitId, &events, generation, rewardedFormat};
        // Stores the placement of this show with the unit, from where the reward and hidden events
        // read it, unless a new fill replaces it first.
        now.units[unitId].info = info;
        if (!now.testMode) {
          SimNetOverlay::ShowFullScreen(rewardedFormat, now.script.Timings());
        }
        Record("OnAdDisplayedEvent",
               {{"format", info.AdFormat}, {"adUnit", unitId}, {"placement", info.Placement}});
        Deliver([&] { events.OnAdDisplayedEvent.Invoke(unitId, info); });
        Record("OnAdRevenuePaidEvent",
               {{"format", info.AdFormat}, {"adUnit", unitId}, {"revenue", info.Revenue}});
        Deliver([&] { events.OnAdRevenuePaidEvent.Invoke(unitId, info); });
        // Queued directly rather than through ScheduleShowStep, which would drop it once the ad is
        // gone. With a reward at 6 and a close at 5 the reward still arrives, one second after the
        // close.
        if (timeline.rewardAt) {
          now.answers.AddAfterSeconds(
              [generation, unitId, &events] { GiveReward(generation, unitId, events); }, *timeline.rewardAt);
        }
        if (timeline.hiddenAt) {
          ScheduleShowStep(
              *timeline.hiddenAt, [generation] { EndShow(generation, false); }, generation);
        }
      },
      1);
}

// Ends the show for the timeline and for the player alike. Whichever comes first clears the
// showing record, so the other finds no match and the hidden event is raised once per show.
void EndShow(int generation, bool byPlayer) {
  SdkState& state = State();
  if (!state.showing || state.showing->generation != generation) {
    return;
  }
  // Copied because the record is cleared before the hidden event, which lets a handler start the
  // next ad from inside that event.
  const Showing showing = *state.showing;
  state.showing.reset();
  if (byPlayer) {
    state.closedByPlayer = generation;
  }
  SimNetOverlay::HideFullScreen();
  const MaxAdInfo info = state.units[showing.unit].info.value_or(MaxAdInfo{});
  Record("OnAdHiddenEvent", {{"format", info.AdFormat}, {"adUnit", showing.unit}, {"byPlayer", byPlayer}});
  Deliver([&] { showing.events->OnAdHiddenEvent.Invoke(showing.unit, info); });
}

// Pays once and queues itself again, so a displayed banner earns after every interval: with the
// default of 30 seconds, at 30, 60, 90 and so on. Hiding or switching the banner raises the
// generation, and the payment still queued then ends the chain.
void PayBanner(const std::string& adUnit, int generation) {
  SdkState& state = State();
  if (state.bannerGeneration != generation || state.shownBanner != adUnit) {
    return;
  }
  UnitState& unit = Unit(adUnit, "Banner");
  const MaxAdInfo info =
      unit.info.value_or(InfoFor(adUnit, unit, state.script.NextLoad(adUnit, 0).revenue, ""));
  Record("OnAdRevenuePaidEvent", {{"format", info.AdFormat}, {"adUnit", adUnit}, {"revenue", info.Revenue}});
  Deliver([&] { state.banner.OnAdRevenuePaidEvent.Invoke(adUnit, info); });
  state.answers.AddAfterSeconds([adUnit, generation] { PayBanner(adUnit, generation); },
                                state.script.Timings().bannerPayEvery);
}

// A banner asked for before its fill appears once the fill comes, as the network's own view would; each show
// is displayed and paid once.
void DisplayShownBanner(const std::string& adUnit) {
  SdkState& state = State();
  // An empty shownBanner differs from every unit, so nothing is displayed while no banner is
  // wanted. The generation check keeps a reload of a visible banner from starting a second chain
  // of payments.
  if (state.shownBanner != adUnit || !IsReady(adUnit) ||
      state.displayedBannerGeneration == state.bannerGeneration) {
    return;
  }
  const int generation = state.bannerGeneration;
  state.displayedBannerGeneration = generation;
  if (!state.testMode) {
    // The banner height is 90 on a tablet and 50 otherwise.
    SimNetOverlay::ShowBanner(MaxSdk::IsTablet() ? 90.0F : 50.0F);
  }
  state.answers.AddAfterSeconds([adUnit, generation] { PayBanner(adUnit, generation); },
                                state.script.Timings().bannerPayEvery);
}

// The hold is looked at when the answer falls due, not when it is queued, so a hold set after
// InitializeSdk but before the next frame still works.
void AnswerInitializationNextFrame() {
  State().answers.AddAfterFrames(
      [] {
        SdkState& now = State();
        if (now.hold) {
          now.heldAnswer = true;
          return;
        }
        // Set before the event, so handlers already find IsInitialized true and
        // GetSdkConfiguration non-null.
        now.initialized = true;
        Record("OnSdkInitializedEvent", {{"country", now.configuration.CountryCode}});
        const MaxSdkConfiguration configuration = now.configuration;
        Deliver([&] { now.onInitialized.Invoke(configuration); });
      },
      1);
}

void RecordParameter(std::string_view operation, std::string_view adUnit, std::string_view key,
                     std::string_view value) {
  Record(operation,
         {{"adUnit", std::string(adUnit)}, {"key", std::string(key)}, {"value", std::string(value)}});
}

}  // namespace

void MaxSdk::SetHasUserConsent(bool consent) {
  Record("SetHasUserConsent", {{"consent", consent}});
}

void MaxSdk::SetSdkKey(std::string_view key) {
  Record("SetSdkKey", {{"key", std::string(key)}});
}

void MaxSdk::SetUserId(std::string_view userId) {
  Record("SetUserId", {{"userId", std::string(userId)}});
}

void MaxSdk::SetExtraParameter(std::string_view key, std::string_view value) {
  Record("SetExtraParameter", {{"key", std::string(key)}, {"value", std::string(value)}});
}

void MaxSdk::InitializeSdk() {
  SdkState& state = State();
  Record("InitializeSdk");
  // A repeated call is recorded but queues no second answer, so the initialised event is not
  // raised twice.
  if (state.started) {
    return;
  }
  state.started = true;
  // The country is copied now; a SetCountryCode after this point changes the script but not the
  // configuration the game reads.
  state.configuration.CountryCode = state.script.Country();
  AnswerInitializationNextFrame();
}

bool MaxSdk::IsInitialized() {
  return State().initialized;
}

const MaxSdkConfiguration* MaxSdk::GetSdkConfiguration() {
  const SdkState& state = State();
  return state.initialized ? &state.configuration : nullptr;
}

bool MaxSdk::IsTablet() {
  return State().script.Tablet();
}

void MaxSdk::ShowMediationDebugger() {
  Record("ShowMediationDebugger");
  if (!State().testMode) {
    std::vector<std::string> lines;
    for (const auto& [unit, unitState] : State().units) {
      lines.push_back(unitState.format + " " + unit + (unitState.ready ? ": ready" : ": not ready"));
    }
    SimNetOverlay::ShowDebugger(lines);
  }
}

void MaxSdk::LoadInterstitial(std::string_view adUnit) {
  Load(adUnit, "Interstitial", State().interstitial);
}

bool MaxSdk::IsInterstitialReady(std::string_view adUnit) {
  return IsReady(adUnit);
}

void MaxSdk::ShowInterstitial(std::string_view adUnit, std::string_view placement) {
  Show(adUnit, placement, "Interstitial", State().interstitial, false);
}

void MaxSdk::SetInterstitialLocalExtraParameter(std::string_view adUnit, std::string_view key,
                                                std::string_view value) {
  RecordParameter("SetInterstitialLocalExtraParameter", adUnit, key, value);
}

void MaxSdk::LoadRewardedAd(std::string_view adUnit) {
  Load(adUnit, "RewardedAd", State().rewarded);
}

bool MaxSdk::IsRewardedAdReady(std::string_view adUnit) {
  return IsReady(adUnit);
}

void MaxSdk::ShowRewardedAd(std::string_view adUnit, std::string_view placement) {
  Show(adUnit, placement, "RewardedAd", State().rewarded, true);
}

void MaxSdk::SetRewardedAdLocalExtraParameter(std::string_view adUnit, std::string_view key,
                                              std::string_view value) {
  RecordParameter("SetRewardedAdLocalExtraParameter", adUnit, key, value);
}

void MaxSdk::CreateBanner(std::string_view adUnit, MaxBannerPosition position) {
  Record("CreateBanner",
         {{"adUnit", std::string(adUnit)}, {"position", int64_t{static_cast<int>(position)}}});
  // The position reaches the overlay before the load is queued, so it is in place when the fill
  // displays the banner.
  SimNetOverlay::SetBannerPosition(static_cast<int>(position));
  Load(adUnit, "Banner", State().banner);
}

void MaxSdk::SetBannerExtraParameter(std::string_view adUnit, std::string_view key, std::string_view value) {
  RecordParameter("SetBannerExtraParameter", adUnit, key, value);
}

void MaxSdk::SetBannerLocalExtraParameter(std::string_view adUnit, std::string_view key,
                                          std::string_view value) {
  RecordParameter("SetBannerLocalExtraParameter", adUnit, key, value);
}

void MaxSdk::SetBannerBackgroundColor(std::string_view adUnit, engine::Color color) {
  Record("SetBannerBackgroundColor", {{"adUnit", std::string(adUnit)},
                                      {"r", double{color.r}},
                                      {"g", double{color.g}},
                                      {"b", double{color.b}},
                                      {"a", double{color.a}}});
  SimNetOverlay::SetBannerColor(color);
}

void MaxSdk::ShowBanner(std::string_view adUnit) {
  SdkState& state = State();
  Record("ShowBanner", {{"adUnit", std::string(adUnit)}});
  // Asking again for the banner already shown keeps its generation, so its running payments go on
  // undisturbed.
  if (state.shownBanner == adUnit) {
    return;
  }
  state.shownBanner = std::string(adUnit);
  // A new generation ends the previous banner's payments and allows one display for this showing.
  // If the unit has no fill yet, the call below does nothing and the load's answer makes it later.
  ++state.bannerGeneration;
  // Without a fill there is nothing to show or pay for yet.
  DisplayShownBanner(*state.shownBanner);
}

void MaxSdk::HideBanner(std::string_view adUnit) {
  SdkState& state = State();
  Record("HideBanner", {{"adUnit", std::string(adUnit)}});
  state.shownBanner.reset();
  // Showing the same unit again counts as a new showing: show, hide and show use generations 1, 2
  // and 3, and a payment queued under 1 is ignored.
  ++state.bannerGeneration;
  SimNetOverlay::HideBanner();
}

std::optional<MaxAdInfo> MaxSdk::GetAdInfo(std::string_view adUnit) {
  const SdkState& state = State();
  auto it = state.units.find(adUnit);
  return it == state.units.end() ? std::nullopt : it->second.info;
}

engine::Event<MaxSdkConfiguration>& MaxSdk::OnSdkInitializedEvent() {
  return State().onInitialized;
}

MaxAdEvents& MaxSdk::Interstitial() {
  return State().interstitial;
}

MaxAdEvents& MaxSdk::Rewarded() {
  return State().rewarded;
}

MaxAdEvents& MaxSdk::Banner() {
  return State().banner;
}

MaxAdEvents& MaxSdk::Mrec() {
  return State().mrec;
}

void MaxSdk::ReadScript(const std::string& userDir) {
  // Replaces the whole script, including loads, tablet flag and country set earlier. Timelines
  // from ScriptShows are kept outside it and stay.
  State().script = MediationScript::ReadFrom(userDir);
}

void MaxSdk::UseTestMode() {
  State().testMode = true;
}

void MaxSdk::ScriptLoads(std::string_view adUnit, std::vector<LoadOutcome> outcomes) {
  State().script.SetLoads(adUnit, std::move(outcomes));
}

void MaxSdk::ScriptShows(std::string_view adUnit, std::vector<ShowTimeline> timelines) {
  State().shows[std::string(adUnit)] = std::move(timelines);
}

void MaxSdk::SetTablet(bool tablet) {
  State().script.SetTablet(tablet);
}

void MaxSdk::SetCountryCode(std::string_view country) {
  State().script.SetCountry(country);
}

void MaxSdk::HoldInitialization(bool hold) {
  SdkState& state = State();
  state.hold = hold;
  // Only an answer that already came due is queued again, and it arrives one frame after the
  // release. If the hold ends earlier, the original answer is still waiting and needs no help.
  if (!hold && state.heldAnswer) {
    state.heldAnswer = false;
    AnswerInitializationNextFrame();
  }
}

void MaxSdk::DeliverOffMainThread(bool offThread) {
  State().offThread = offThread;
}

// An accepted show counts only from its display, so a call in the same frame as the show returns
// false and leaves it pending.
bool MaxSdk::CloseShowingAd() {
  const SdkState& state = State();
  if (!state.showing) {
    return false;
  }
  EndShow(state.showing->generation, true);
  return true;
}

std::optional<std::string> MaxSdk::ShownBanner() {
  return State().shownBanner;
}

const MaxSdk::OverlayTimings& MaxSdk::Timings() {
  return State().script.Timings();
}

}  // namespace services
