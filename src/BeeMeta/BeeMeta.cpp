// The end-of-level road: its markers, its show and its end sequence.
#include "BeeMeta/BeeMeta.h"

#include <memory>

#include "Ads/AdsManager.h"
#include "BeeMeta/BeeMetaManager.h"
#include "BeeMeta/RaceDialog.h"
#include "engine/AnimationClip.h"
#include "engine/AnimationCurve.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "engine/Widgets.h"
#include "shell/TouchBlocker.h"

namespace {

// Builds the road at the bottom of the screen and takes it from hidden, through a board of ranked
// markers, to a flight that ends in the race popup. Enabling the road loads the race in memory or
// starts preparing one; either way OnMetaPrepared leads to FillBoard, which creates the markers
// and starts the fade-in. From then on Update polls the opponents and UpdateRanking gives each
// marker its participant. EndGame plays the flight and finishes in OnMetaPressed, the same method
// a click reaches.
constexpr float kRoadHeight = 230;
constexpr float kFlightRise = 420;

// Hidden until shown, a resting state, and the flight that carries the road up towards the race popup.
std::shared_ptr<const engine::AnimatorController> RoadController() {
  // One controller serves every road: the clips receive the road they move as an argument and
  // capture none.
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto fly = std::make_shared<engine::AnimationClip>("Bee fly", BeeMeta::kFlySeconds);
    fly->Curve(engine::AnimationCurve::EaseInOut(0, 0, BeeMeta::kFlySeconds, kFlightRise),
               [](engine::GameObject& road, float rise) {
                 engine::RectTransform& rect = engine::RectTransform::Of(road);
                 rect.SetAnchoredPosition({rect.AnchoredPosition().x, rise});
               });
    fly->Curve(
        engine::AnimationCurve::EaseInOut(0, 1, BeeMeta::kFlySeconds, 0.5F),
        [](engine::GameObject& road, float scale) { engine::RectTransform::Of(road).SetLocalScale(scale); });
    auto made = std::make_shared<engine::AnimatorController>("Bee road");
    made->AddTrigger("beeidle");
    made->AddTrigger("fly");
    made->AddState("hidden", 0.0F);
    made->AddState("beeidle", 1.0F);
    made->AddState("fly", fly);
    // Both triggers work from any state, so the flight need not wait for the road to come to rest.
    made->AddAnyStateTransition("beeidle").WhenTrigger("beeidle");
    made->AddAnyStateTransition("fly").WhenTrigger("fly");
    return made;
  }();
  return controller;
}

}  // namespace

BeeMeta& BeeMeta::Create(engine::GameObject& parent) {
  engine::RectTransform& root = engine::Widgets::CreateElement(parent, "Bee road");
  root.SetAnchors({0, 0}, {1, 0});
  root.SetPivot({0.5F, 0});
  root.SetAnchoredPosition({0, 0});
  root.SetSizeDelta({0, kRoadHeight});
  // Inactive before BeeMeta is added, because OnEnable uses the fade group that is stored only
  // further down.
  root.gameObject().SetActive(false);
  engine::CanvasGroup& fade = root.gameObject().AddComponent<engine::CanvasGroup>();
  engine::Animator& animator = root.gameObject().AddComponent<engine::Animator>();
  animator.SetController(RoadController());

  engine::Image& road =
      engine::Widgets::CreatePanel(root.gameObject(), "Road", engine::palette::Rgb(0x000000, 0.3F), "pill");
  road.rectTransform().Place({0.5F, 0.5F}, {0, -20}, {1000, 130});

  BeeMeta& meta = root.gameObject().AddComponent<BeeMeta>();
  meta._roadRect = &road.rectTransform();
  // Marker centres from the road's left edge, 195 apart: 110 + 4 * 195 = 890, which leaves 110 on
  // either side of the 1000 wide road.
  meta._markerDistances = {110, 305, 500, 695, 890};
  meta._fadeGroup = &fade;
  meta._animator = &animator;
  road.gameObject().AddComponent<engine::Button>().OnClick().Subscribe(meta,
                                                                       [&meta] { meta.OnMetaPressed(); });
  return meta;
}

void BeeMeta::OnEnable() {
  _fadeGroup->SetAlpha(0);
  BeeMetaManager::OnMetaPrepared().Unsubscribe(*this);
  // Subscribed before the load below, since LoadPreparedMetaData raises the event before it
  // returns and FillBoard would miss it.
  BeeMetaManager::OnMetaPrepared().Subscribe(*this, [this] { FillBoard(); });
  BeeMetaManager::OnLevelReached().Unsubscribe(*this);
  BeeMetaManager::OnLevelReached().Subscribe(*this, [this] { UpdateRanking(); });
  if (BeeMetaManager::IsMetaPrepared()) {
    BeeMetaManager::LoadPreparedMetaData();
  } else {
    StartCoroutine(BeeMetaManager::PrepareMetaData());
  }
}

void BeeMeta::OnDisable() {
  BeeMetaManager::OnMetaPrepared().Unsubscribe(*this);
  BeeMetaManager::OnLevelReached().Unsubscribe(*this);
}

void BeeMeta::FillBoard() {
  // The markers are made once; a later fill reuses them and only refreshes their contents.
  if (_markers.empty()) {
    for (int k = 0; k < kMarkers; ++k) {
      BeePlayer& marker = BeePlayer::Create(_roadRect->gameObject(), "Bee " + std::to_string(k + 1));
      marker.RTransform().Place({0, 0.5F}, {_markerDistances[static_cast<std::size_t>(k)], -6},
                                {BeePlayer::kSize, BeePlayer::kSize});
      _markers.emplace_back(&marker);
    }
  }
  UpdateRanking();
  if (AdsManager* ads = AdsManager::Instance()) {
    ads->HideBanner();
  }
  _boardFilled = true;
  _animator->SetTrigger("beeidle");
  // An earlier fade still running would write the alpha in turn with the new one.
  StopCoroutine(_fade);
  _fade = StartCoroutine(FadeIn());
}

engine::Routine BeeMeta::FadeIn() {
  double elapsed = 0;
  while (elapsed < kFadeSeconds) {
    _fadeGroup->SetAlpha(static_cast<float>(elapsed / kFadeSeconds));
    co_await engine::NextFrame();
    elapsed += engine::Time::DeltaTime();
  }
  // The loop leaves before it writes a full alpha, so the end value is set here.
  _fadeGroup->SetAlpha(1);
}

void BeeMeta::UpdateRanking() {
  const std::vector<BeePlayerData> ranked = BeeMetaManager::GetSortedPlayersList();
  // Marker k shows the participant in place k; the shorter list ends the loop, so before the first
  // fill nothing happens.
  for (std::size_t k = 0; k < _markers.size() && k < ranked.size(); ++k) {
    if (BeePlayer* marker = _markers[k].Get()) {
      marker->SetInfo(ranked[k]);
    }
  }
}

void BeeMeta::Update() {
  // The poll stands last because it advances and may save the race; it is true only when an
  // opponent solved a level, so the ranking is not rebuilt every frame.
  if (_boardFilled && BeeMetaManager::MetaStarted() && BeeMetaManager::FakePlayerLevelReached()) {
    UpdateRanking();
  }
}

void BeeMeta::EndGame() {
  StopCoroutine(_endSequence);
  // A race prepared during the flight would otherwise refill the board and trigger the resting
  // state.
  BeeMetaManager::OnMetaPrepared().Unsubscribe(*this);
  _endSequence = StartCoroutine(PlayEnd());
}

engine::Routine BeeMeta::PlayEnd() {
  co_await engine::WaitForSeconds(kFlyDelay);
  _animator->SetTrigger("fly");
  // Touches are blocked for exactly the flight, so a tap cannot open the popup before PlayEnd
  // does.
  TouchBlocker::RequestDisable(kFlySeconds);
  co_await engine::WaitForSeconds(kFlySeconds);
  OnMetaPressed();
}

void BeeMeta::OnMetaPressed() {
  BeeMetaManager::OnMetaPrepared().Unsubscribe(*this);
  RaceDialog::Show();
}
