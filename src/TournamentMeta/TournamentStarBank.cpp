// Banking the level stars.
#include "TournamentMeta/TournamentStarBank.h"

#include "TournamentMeta/TournamentMetaManager.h"
#include "shell/DataManager.h"
#include "shell/ResourceAnimator.h"

namespace TournamentStarBank {

// Runs in two passes when the tournament is not loaded: the first only subscribes and starts the
// load, and `bank` must lead back here for the second to move the stars.
void Bank(engine::Component& owner, const std::function<void()>& bank, const std::function<void()>& activate,
          engine::Vector2 from, std::function<void()> onLanded) {
  if (!TournamentMetaManager::IsMetaLoaded()) {
    // Subscribed before loading, since LoadPreparedMetaData raises the event itself.
    TournamentMetaManager::OnMetaPrepared().Subscribe(owner, bank);
    TournamentMetaManager::OnMetaPrepared().Subscribe(owner, activate);
    if (TournamentMetaManager::MetaPrepared()) {
      TournamentMetaManager::LoadPreparedMetaData();
    } else {
      owner.StartCoroutine(TournamentMetaManager::PrepareMetaData());
    }
    return;
  }
  const int stars = DataManager::LevelStars();
  if (stars <= 0) {
    return;
  }
  // Banked before ranking, because the player's rank is taken from the bank.
  DataManager::MoveLevelStarsToBank();
  TournamentMetaManager::SortPlayers();
  ResourceAnimator::AnimateResources(ResourceItem::LevelStar, -stars, from, 0.1F, 2.5F, std::move(onLanded));
}

}  // namespace TournamentStarBank
