// The provider, its builder and how its entry points reach the handlers.
#include "attribution/ConversionDataProvider/ConversionDataProvider.h"

#include <utility>

#include "attribution/AndroidInstallReferrer/PlayInstallReferrerProvider.h"

namespace Orvalle::ConversionDataProvider::Runtime {

// Wires the attribution parts together and forwards each entry point to the handler that owns it.
// Conversion data goes to the AppsFlyer handler and the install referrer to the Play handler, and
// both are given the same setter, so their proposals meet the same rules and the same cache. The
// builder gathers the parameters, and Build turns them into a provider.
ConversionDataProvider::ConversionDataProvider(const ConversionDataProviderParams& params)
    : setter_(std::make_shared<ConversionDataSetter>(
          params.ConversionDataInfoStorage, params.LoggerFunc, params.AnalyticsEventFunc,
          params.SaveAndSendToAnalyticsFunc, params.PropertiesUpdateFinishFunc)),
      appsflyer_(std::make_shared<ConversionHandlerAppsflyer>(setter_, params.ConversionDataInfoStorage,
                                                              params.LoggerFunc, params.ExceptionFunc)),
      playInstall_(std::make_shared<ConversionHandlerPlayInstall>(
          setter_, params.LoggerFunc, params.TargetMediaSourcesGetter, params.ValidOrganicNaming)) {}

void ConversionDataProvider::OnConversionDataSuccess(std::string conversionData) {
  appsflyer_->OnConversionDataSuccess(std::move(conversionData));
}

void ConversionDataProvider::OnConversionDataFailure(std::string error) {
  appsflyer_->OnConversionDataFailure(std::move(error));
}

void ConversionDataProvider::CachePlayInstallReferrer() {
  // The callback holds the handler itself and not this provider, so an answer that arrives after
  // the provider has been released still has a live handler to go to.
  AndroidInstallReferrer::PlayInstallReferrerProvider::GetInstallReferrerInfo(
      [handler = playInstall_](const std::string& referrer) { handler->CachePlayInstallReferrer(referrer); });
}

void ConversionDataProvider::HandleSyncRemoteConfig() {
  playInstall_->HandleInstallReferrerAsync();
}

// Takes the storage, the save function and the organic naming up front; the remaining functions
// stay empty unless a With method sets them.
ConversionDataProviderBuilder ConversionDataProviderBuilder::Create(
    std::shared_ptr<IConversionDataInfoStorageProvider> storage, SaveAndSend saveAndSendToAnalyticsFunc,
    std::string validOrganicNaming) {
  ConversionDataProviderBuilder builder;
  builder.params_.ConversionDataInfoStorage = std::move(storage);
  builder.params_.SaveAndSendToAnalyticsFunc = std::move(saveAndSendToAnalyticsFunc);
  builder.params_.ValidOrganicNaming = std::move(validOrganicNaming);
  return builder;
}

// Like the other With methods, it returns a reference to the same builder for chaining. On the
// temporary from Create that reference ends with the full expression, so finish the chain with
// Build or keep the builder in a variable.
ConversionDataProviderBuilder& ConversionDataProviderBuilder::WithLogger(Logger f) {
  params_.LoggerFunc = std::move(f);
  return *this;
}

ConversionDataProviderBuilder& ConversionDataProviderBuilder::WithExceptionLogger(ExceptionLogger f) {
  params_.ExceptionFunc = std::move(f);
  return *this;
}

ConversionDataProviderBuilder& ConversionDataProviderBuilder::WithAnalyticsEventSender(EventSender f) {
  params_.AnalyticsEventFunc = std::move(f);
  return *this;
}

ConversionDataProviderBuilder& ConversionDataProviderBuilder::WithTargetMediaSourcesGetter(
    MediaSourcesGetter f) {
  params_.TargetMediaSourcesGetter = std::move(f);
  return *this;
}

ConversionDataProviderBuilder& ConversionDataProviderBuilder::WithPropertiesUpdateFinishListener(
    FinishListener f) {
  params_.PropertiesUpdateFinishFunc = std::move(f);
  return *this;
}

// The builder is left unchanged, so calling it again gives a second provider with its own setter
// and handlers but the same storage object.
std::shared_ptr<IConversionDataProvider> ConversionDataProviderBuilder::Build() const {
  return std::make_shared<ConversionDataProvider>(params_);
}

}  // namespace Orvalle::ConversionDataProvider::Runtime
