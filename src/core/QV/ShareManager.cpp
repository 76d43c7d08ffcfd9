// The share chooser through the Android bridge, and the store and mail links through the address opener.
#include "core/QV/ShareManager.h"

#include "core/Console.h"
#include "core/CoreAnalytics.h"
#include "core/QVSettings.h"
#include "core/RCManager.h"
#include "core/UrlEscaping.h"
#include "engine/Process.h"
#include "engine/UrlOpener.h"
#include "services/AndroidBridge.h"

namespace QV {
namespace {

// Opens the share chooser, store pages and feedback mail, and raises the like and rate events. The
// events live in the process state, so subscribers reach the same ones through OnRate and OnLike.
// Addresses come from the remote configuration, except the support address, which comes from the
// settings asset.
struct ShareStatics {
  engine::Event<> rate;
  engine::Event<int> like;
};

ShareStatics& Statics() {
  return engine::Process::Current().State<ShareStatics>();
}

}  // namespace

engine::Event<>& ShareManager::OnRate() {
  return Statics().rate;
}

engine::Event<int>& ShareManager::OnLike() {
  return Statics().like;
}

void ShareManager::Share(std::string_view title, std::string_view message) {
  services::AndroidBridge::ShareText(title, message);
}

std::string ShareManager::GetShareGameURLText() {
  std::string text = RCManager::GetString(SHARE_GAME_URL_TEXT);
  // The share link is read only when the game's own text is empty.
  return text.empty() ? RCManager::GetString(RCManager::SHARE_LINK) : text;
}

// The order is fixed: the store opens first, then subscribers hear of it, then the hit is
// reported.
void ShareManager::RateGameImmediately(std::string_view dialog) {
  OpenURL(RCManager::GetString(RCManager::GOOGLE_PLAY_URL));
  OnRate().Invoke();
  CoreAnalytics::Current().RateHit(dialog);
}

void ShareManager::OpenURL(std::string_view url) {
  engine::UrlOpener::OpenURL(url);
}

void ShareManager::SendFeedbackEmail(std::string_view subject, std::string_view body) {
  const std::string& address = QVSettings::InstanceOrDefaults().supportEmail;
  // The address enters the link unescaped, so this test has to stay ahead of building it.
  if (!engine::UrlOpener::IsPlainMailAddress(address)) {
    Debugging::Console::LogError(
        "The service layer's support address is not one plain address; no mail is opened");
    return;
  }
  // Subject and body are escaped, since a plain "&" in either would start a new mail field.
  OpenURL("mailto:" + address + "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(body));
}

void ShareManager::SendFeedbackEmail() {
  SendFeedbackEmail({}, {});
}

std::string ShareManager::MyEscapeURL(std::string_view text) {
  return EscapeUrlText(text);
}

void ShareManager::MoreGames() {
  OpenURL(RCManager::GetString(RCManager::ANDROID_DEVELOPER_URL));
}

void ShareManager::GoToStore() {
  OpenURL(RCManager::GetString(RCManager::GOOGLE_PLAY_URL));
}

void ShareManager::LikeGamePressed(int like) {
  OnLike().Invoke(like);
  CoreAnalytics::Current().SendEvent("like_game_pressed", "like", like);
}

}  // namespace QV
