// Turns the attribution service's conversion data into proposals for the setter, once per change of the
// data (a start that only flips "is_first_launch" changes nothing).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "attribution/ConversionDataProvider/ConversionDataSetter.h"

namespace Orvalle::ConversionDataProvider::Runtime {

class ConversionHandlerAppsflyer : public std::enable_shared_from_this<ConversionHandlerAppsflyer> {
 public:
  static constexpr std::string_view OwnerId = "appsflyer";
  // Longer conversion texts are not read: they are logged and count as unreadable.
  static constexpr std::size_t LargestConversionData = 64 * 1024;

  ConversionHandlerAppsflyer(std::shared_ptr<ConversionDataSetter> setter,
                             std::shared_ptr<IConversionDataInfoStorageProvider> storage, Logger logger,
                             ExceptionLogger exceptionLogger);

  // Any thread: the work moves to the main thread.
  void OnConversionDataSuccess(std::string conversionData);
  void OnConversionDataFailure(std::string error);

  // The text without its "is_first_launch" member (the member, its value, an optional comma and the white
  // space after them, wherever they occur).
  static std::string WithoutFirstLaunch(std::string_view conversionData);

 private:
  void HandleAfConversionDataSuccess(const std::string& conversionData);
  void HandleAfOnConversionDataFailure(const std::string& error);
  void HandleNewData(const std::string& conversionData);
  void ProposeMediaSource(std::string value);
  void Finish();
  void Log(std::string_view message) const;

  std::shared_ptr<ConversionDataSetter> setter_;
  std::shared_ptr<IConversionDataInfoStorageProvider> storage_;
  Logger logger_;
  ExceptionLogger exceptionLogger_;
  std::string _cachedConversionData;
};

}  // namespace Orvalle::ConversionDataProvider::Runtime
