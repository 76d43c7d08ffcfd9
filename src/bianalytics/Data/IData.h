// The BI client's persistent record: texts by key, a text possibly null.
#pragma once

#include <optional>
#include <string>

namespace Orvalle::BiAnalytics {

class IData {
 public:
  virtual ~IData() = default;
  // An empty text for a key not held.
  virtual std::optional<std::string> Get(const std::string& key) = 0;
  virtual void Set(const std::string& key, std::optional<std::string> value) = 0;
  virtual bool Has(const std::string& key) = 0;
  virtual void Delete(const std::string& key) = 0;
};

}  // namespace Orvalle::BiAnalytics
