// The game and pack shares: localised texts around the remote share link.
#include "core/QV/Utilities/ShareManager.h"

#include <string>

#include "core/CoreAnalytics.h"
#include "core/QV/ShareManager.h"
#include "core/RCManager.h"
#include "engine/Localization.h"

namespace QV::Utilities {

// Builds localised share texts around the remote link, hands them to the service layer's chooser
// and then reports the share. The report follows the request to open the chooser, whatever the
// player does there.
void ShareManager::ShareGame() {
  const std::string message =
      engine::Localization::Format("Share game message", RCManager::GetString(RCManager::SHARE_LINK));
  QV::ShareManager::Share(engine::Localization::Format("share game title"), message);
  CoreAnalytics::Current().LogShare("game", "game");
}

void ShareManager::Share(std::string_view packId) {
  // The link is the second argument here but the first in ShareGame. The pack id reaches only the
  // analytics.
  const std::string message = engine::Localization::Format("Share message", std::string(),
                                                           RCManager::GetString(RCManager::SHARE_LINK));
  QV::ShareManager::Share(engine::Localization::Translate("Share title"), message);
  CoreAnalytics::Current().LogSharePack(packId);
}

}  // namespace QV::Utilities
