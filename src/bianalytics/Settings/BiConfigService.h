// Fills the configuration in force: the default text, then the text a host handed in earlier (cached in the
// persistent record), and any text a host hands in later.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "bianalytics/Data/IDataContainer.h"
#include "bianalytics/Settings/BiSettings.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"

namespace Orvalle::BiAnalytics {

// Main thread only.
class BiConfigService {
 public:
  // Loads the configuration at once.
  BiConfigService(std::shared_ptr<BiSettings> settings, std::shared_ptr<IDataContainer> dataContainer,
                  std::shared_ptr<DataStorage::IInternalLogger> logger);

  std::string DefaultSingleRequestUrl() const;
  std::string DefaultBatchRequestUrl() const;
  std::string DefaultLocationRequestUrl() const;

  // An empty default text (no settings record) keeps the defaults the settings were loaded with.
  void LoadConfig();
  // An empty text is ignored; a text that applies is cached under "config" and saved.
  void SetConfig(const std::optional<std::string>& text);
  // Empties the two lists, then merges the text's members: exact names, the member's JSON type (null only
  // for texts, the list and the map); a mismatch stops the merge, logged, with the members before it kept.
  bool TryParseIntoExistingConfig(const std::string& text);

 private:
  void LoadDefault();
  bool HasSavedConfig();
  void ClearConfigOldValues();
  void ValidateConfigValues();

  std::shared_ptr<BiSettings> _settings;
  std::shared_ptr<IDataContainer> _dataContainer;
  std::shared_ptr<DataStorage::IInternalLogger> _logger;
};

}  // namespace Orvalle::BiAnalytics
