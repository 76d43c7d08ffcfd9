// The service layer's platform links: the Android share chooser, the store and developer pages, a feedback
// mail to the service layer's support address, and the like and rate events.
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"

namespace QV {

class ShareManager : public engine::Component {
 public:
  // The remote key of the game's share address; the defaults table does not hold it.
  static constexpr std::string_view SHARE_GAME_URL_TEXT = "share_game_url_text";

  // Raised when the player goes to rate the game, and with the likes when the like button is pressed.
  static engine::Event<>& OnRate();
  static engine::Event<int>& OnLike();

  // Opens the share chooser titled `title` for the plain text `message`.
  static void Share(std::string_view title, std::string_view message);
  // The remote "share_game_url_text", or the remote "share_link" while that is empty.
  static std::string GetShareGameURLText();
  // Opens the store page, raises OnRate and reports a "rate" hit from `dialog`.
  static void RateGameImmediately(std::string_view dialog);
  // Opens `url` (only an address the opener accepts).
  static void OpenURL(std::string_view url);
  // Opens a mail to the service layer's support address with `subject` and `body`; an address that is not
  // one plain address is refused with an error line, so the settings cannot add recipients or headers.
  static void SendFeedbackEmail(std::string_view subject, std::string_view body);
  // The same mail with an empty subject and body.
  static void SendFeedbackEmail();
  // `text` escaped for a URL (EscapeUrlText).
  static std::string MyEscapeURL(std::string_view text);

  // Opens the developer's page of the store.
  void MoreGames();
  // Opens the game's store page.
  void GoToStore();
  // Raises OnLike and reports "like_game_pressed" with `like`.
  void LikeGamePressed(int like);
};

}  // namespace QV
