// The conversion-data provider: one setter shared by the conversion-data and the install-referrer handlers,
// built by ConversionDataProviderBuilder.
#pragma once

#include <memory>
#include <string>

#include "attribution/ConversionDataProvider/ConversionDataProviderParams.h"
#include "attribution/ConversionDataProvider/ConversionDataSetter.h"
#include "attribution/ConversionDataProvider/ConversionHandlerAppsflyer.h"
#include "attribution/ConversionDataProvider/ConversionHandlerPlayInstall.h"

namespace Orvalle::ConversionDataProvider::Runtime {

// Gives callers one interface for attribution input, with the concrete provider and its handlers
// behind it. A caller configures the builder, receives a shared pointer to the interface from
// Build, and then reports conversion data or asks for the install referrer through it. Requesting
// the referrer and handling it are separate calls, so the caller decides when each happens.
class IConversionDataProvider {
 public:
  virtual ~IConversionDataProvider() = default;
  virtual void OnConversionDataSuccess(std::string conversionData) = 0;
  virtual void OnConversionDataFailure(std::string error) = 0;
  // Asks the install referrer client now; the answer is only kept.
  virtual void CachePlayInstallReferrer() = 0;
  // Reaches the install-referrer handler only; the conversion-data handler is not involved.
  virtual void HandleSyncRemoteConfig() = 0;
};

class ConversionDataProvider : public IConversionDataProvider {
 public:
  explicit ConversionDataProvider(const ConversionDataProviderParams& params);

  void OnConversionDataSuccess(std::string conversionData) override;
  void OnConversionDataFailure(std::string error) override;
  void CachePlayInstallReferrer() override;
  void HandleSyncRemoteConfig() override;

 private:
  // Must stay declared before the handlers: members are initialized in declaration order, and the
  // constructor passes setter_ to both.
  std::shared_ptr<ConversionDataSetter> setter_;
  std::shared_ptr<ConversionHandlerAppsflyer> appsflyer_;
  std::shared_ptr<ConversionHandlerPlayInstall> playInstall_;
};

// Holds the parameters by value until Build; a With method called twice keeps the later function.
class ConversionDataProviderBuilder {
 public:
  static ConversionDataProviderBuilder Create(std::shared_ptr<IConversionDataInfoStorageProvider> storage,
                                              SaveAndSend saveAndSendToAnalyticsFunc,
                                              std::string validOrganicNaming);
  ConversionDataProviderBuilder& WithLogger(Logger f);
  ConversionDataProviderBuilder& WithExceptionLogger(ExceptionLogger f);
  ConversionDataProviderBuilder& WithAnalyticsEventSender(EventSender f);
  ConversionDataProviderBuilder& WithTargetMediaSourcesGetter(MediaSourcesGetter f);
  ConversionDataProviderBuilder& WithPropertiesUpdateFinishListener(FinishListener f);
  std::shared_ptr<IConversionDataProvider> Build() const;

 private:
  ConversionDataProviderParams params_;
};

}  // namespace Orvalle::ConversionDataProvider::Runtime
