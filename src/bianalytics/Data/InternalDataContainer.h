// The BI client's one persistent record, "bi_analytics_user_data", with a cache per value type.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "bianalytics/Data/BaseDataContainer.h"
#include "bianalytics/Data/InternalData.h"

namespace Orvalle::BiAnalytics {

// Main thread only. Values are texts in the record: booleans "True"/"False", integers in decimal, reals
// with five decimals and '.'. A text that does not parse as the type asked reads as 0 or false.
class InternalDataContainer final : public BaseDataContainer<InternalData> {
 public:
  static constexpr const char* kKey = "bi_analytics_user_data";

  InternalDataContainer() : BaseDataContainer(PrefsStorage()) {}

  std::string Key() const override { return kKey; }
  bool Has(const std::string& key) override { return Value().Has(key); }
  // Drops the key from every typed cache and the record, then saves.
  void Delete(const std::string& key) override;

  std::optional<std::string> GetString(const std::string& key,
                                       std::optional<std::string> defaultValue) override;
  bool GetBool(const std::string& key, bool defaultValue) override;
  std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) override;
  std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) override;
  double GetDouble(const std::string& key, double defaultValue) override;
  Decimal GetDecimal(const std::string& key, Decimal defaultValue) override;
  float GetFloat(const std::string& key, float defaultValue) override;
  void SetString(const std::string& key, std::optional<std::string> value) override;
  void SetBool(const std::string& key, bool value) override;
  void SetInt(const std::string& key, std::int32_t value) override;
  void SetLong(const std::string& key, std::int64_t value) override;
  void SetDouble(const std::string& key, double value) override;
  void SetDecimal(const std::string& key, Decimal value) override;
  void SetFloat(const std::string& key, float value) override;

 private:
  // The cached value, else the record's text parsed; the default for a null or empty text. Reads leave the
  // cache as it is.
  template <class V, class Parse>
  V Read(std::map<std::string, V>& cache, const std::string& key, V defaultValue, Parse parse);
  template <class V>
  void Write(std::map<std::string, V>& cache, const std::string& key, V value,
             std::optional<std::string> text);

  std::map<std::string, std::optional<std::string>> _strings;
  std::map<std::string, std::int32_t> _ints;
  std::map<std::string, std::int64_t> _longs;
  std::map<std::string, bool> _booleans;
  std::map<std::string, double> _doubles;
  std::map<std::string, Decimal> _decimals;
  std::map<std::string, float> _floats;
};

}  // namespace Orvalle::BiAnalytics
