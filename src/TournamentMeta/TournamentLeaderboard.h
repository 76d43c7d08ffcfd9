// The tournament leaderboard: all 100 participants in place order, the countdown, the player's place, and a
// pinned copy of the player's row while that row is out of view.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "TournamentMeta/LeaderbordTile.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/HorizontalOrVerticalLayoutGroup.h"
#include "engine/Routine.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "shell/DialogUtil/BasePopup.h"
#include "shell/TimerText.h"

class TournamentLeaderboard : public DialogUtil::BasePopup {
 public:
  static constexpr std::string_view kName = "TournamentLeaderboardPopup";
  static constexpr std::string_view kRefreshCall = "RefreshLeaderboard";
  static constexpr double kScrollSeconds = 0.5;

  static void Register();
  static void Show();
  // The popup shown last, or nullptr once it is gone.
  static TournamentLeaderboard* Instance();

  // The list position from which the player's row (index `playerIndex` of `tiles`) is under the view:
  // the pinned tile shows while the position is below it.
  static float PinnedLimit(float tileStep, int playerIndex, float viewHeight);
  // Where tapping the pinned tile scrolls the list: the player's row in the middle of the view, or the
  // list's end when the row is among the last.
  static float ScrollTarget(float tileStep, int playerIndex, float viewHeight, int tiles);

  std::string Name() const override { return std::string(kName); }

  void OnFixedPlayerTilePressed();
  void OnBackPressed() override;
  void Fill();
  void Refresh();

  const std::vector<engine::Handle<LeaderbordTile>>& Tiles() const { return _tiles; }
  const LeaderbordTile& PinnedTile() const { return *_fixedPlayerTile; }
  int PlayerTileIndex() const { return _playerTileIndex; }
  const engine::Text& PlaceText() const { return *_placeText; }
  const TimerText& Timer() const { return *TimerText_; }
  engine::ScrollRect& ScrollView() const { return *_scrollRect; }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  static void Build(engine::GameObject& root);
  void OnPrepared();
  void UpdatePinnedTile();
  float ListPosition() const;
  void SetListPosition(float position);
  engine::Routine ScrollToPlayer();

  engine::Handle<engine::GameObject> _tileParent;
  std::vector<engine::Handle<LeaderbordTile>> _tiles;
  engine::Handle<LeaderbordTile> _fixedPlayerTile;
  int _playerTileIndex = 0;
  engine::Handle<engine::ScrollRect> _scrollRect;
  engine::Handle<engine::VerticalLayoutGroup> _layout;
  engine::Handle<TimerText> TimerText_;
  engine::Handle<engine::Text> _placeText;
  float _scrollViewHeight = 0;
  float _tileHeight = 0;
  bool _listening = false;
};
