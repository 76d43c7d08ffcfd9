// The typed front of the BI client's persistent record: values by key, written to the settings store only on
// Save.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Orvalle::BiAnalytics {

// Decimal values are kept as 64-bit reals: their stored text has five decimals anyway.
using Decimal = double;

class IDataContainer {
 public:
  virtual ~IDataContainer() = default;
  virtual void Save() = 0;
  virtual bool Has(const std::string& key) = 0;
  // Saves, whether the key was held or not.
  virtual void Delete(const std::string& key) = 0;
  virtual std::optional<std::string> GetString(const std::string& key,
                                               std::optional<std::string> defaultValue) = 0;
  virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
  virtual std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) = 0;
  virtual std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) = 0;
  virtual double GetDouble(const std::string& key, double defaultValue) = 0;
  virtual Decimal GetDecimal(const std::string& key, Decimal defaultValue) = 0;
  virtual float GetFloat(const std::string& key, float defaultValue) = 0;
  virtual void SetString(const std::string& key, std::optional<std::string> value) = 0;
  virtual void SetBool(const std::string& key, bool value) = 0;
  virtual void SetInt(const std::string& key, std::int32_t value) = 0;
  virtual void SetLong(const std::string& key, std::int64_t value) = 0;
  virtual void SetDouble(const std::string& key, double value) = 0;
  virtual void SetDecimal(const std::string& key, Decimal value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
};

}  // namespace Orvalle::BiAnalytics
