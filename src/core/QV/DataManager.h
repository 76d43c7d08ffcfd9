// The install's identity and consent in the service layer: the user id, the first open and the consent
// answers, all kept in the settings store.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace QV {

// The iOS tracking-consent status; nothing reads or writes it on Android.
enum class ATTiOSConsentStatus {
  Unavailable = -1,
  NotDetermined = 0,
  Restricted = 1,
  Denied = 2,
  Authorized = 3
};

class DataManager {
 public:
  // The 60 digits of the id: upper-case letters without I, digits, lower-case letters without l.
  static constexpr std::string_view UserIDCharsSet =
      "ABCDEFGHJKLMNOPQRSTUVWXYZ0123456789abcdefghijkmnopqrstuvwxyz";
  static constexpr std::string_view UserIDKey = "UserID";
  static constexpr std::string_view FirstOpenTicksKey = "FirstOpenTicks";
  static constexpr std::string_view HasGDPRConsentKey = "HasGDPRConsent";
  static constexpr std::string_view ATTConsentStatusKey = "ATTConsentStatus";

  // The stored id, generated and stored on the first read of the install: the milliseconds since 2010 in
  // base 60 followed by 12 random digits.
  static std::string UserID();
  static void SetUserID(std::string_view id);

  // Start-up hook before the first scene: stores the local time now as the first open unless one is stored.
  static void InitFirstOpen();
  // Local ticks of the first open; stores it first when absent. An unreadable stored text is kept aside under
  // "FirstOpenTicks_unreadable" and the first open starts again now.
  static std::int64_t FirstOpenTicks();
  // Whole days since the first open, truncated toward zero.
  static int DaysFromFirstOpen();

  // The consent answer; empty while the player has not answered.
  static std::optional<bool> HasGDPRConsent();
  static void SetHasGDPRConsent(bool consent);

  // The stored tracking-consent status; empty when none is stored.
  static std::optional<ATTiOSConsentStatus> ATTConsentStatus();
  static void SetATTConsentStatus(ATTiOSConsentStatus status);
};

}  // namespace QV
