// The key-value store whose values are texts in the fields of one document.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/StorageNotifications.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/ValueText.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/FieldValue.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IProviderDocumentStored.h"

namespace Orvalle::DataStorage {

// Takes no lock: the document keeps its fields safe. Writes before the provider is loaded are dropped. A
// key is present for every type at once. A field that is no text reads as 0, false or no text, and as the
// caller's default for GetLong and GetDateTime, which let a text that does not parse reach the caller.
template <class TDocument>
class StorageDocument : public StorageNotifications {
 public:
  explicit StorageDocument(std::shared_ptr<IProviderDocumentStored<TDocument>> documentStored)
      : _providerDocumentStored(Required(std::move(documentStored), "documentStored")) {}

  void SetInt(const std::string& key, std::int32_t value) override { Write(key, std::to_string(value)); }
  std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) override {
    const std::optional<FieldValue> field = Field(key);
    if (!field) {
      return defaultValue;
    }
    const std::string* text = field->Text();
    return text ? TryParseInt32(*text).value_or(0) : 0;
  }
  void SetFloat(const std::string& key, float value) override { Write(key, FloatText(value)); }
  float GetFloat(const std::string& key, float defaultValue) override {
    const std::optional<FieldValue> field = Field(key);
    if (!field) {
      return defaultValue;
    }
    const std::string* text = field->Text();
    return text ? TryParseFloat(*text).value_or(0.0f) : 0.0f;
  }
  // No text drops the field.
  void SetString(const std::string& key, const StorageText& value) override { Write(key, value); }
  StorageText GetString(const std::string& key, const StorageText& defaultValue) override {
    const std::optional<FieldValue> field = Field(key);
    if (!field) {
      return defaultValue;
    }
    const std::string* text = field->Text();
    return text ? StorageText(*text) : std::nullopt;
  }
  void SetBool(const std::string& key, bool value) override {
    Write(key, std::string(value ? "True" : "False"));
  }
  bool GetBool(const std::string& key, bool defaultValue) override {
    const std::optional<FieldValue> field = Field(key);
    if (!field) {
      return defaultValue;
    }
    const std::string* text = field->Text();
    return text ? TryParseBool(*text).value_or(false) : false;
  }
  // The ticks only: the kind is not kept.
  void SetDateTime(const std::string& key, lang::DateTime value) override {
    Write(key, std::to_string(value.Ticks()));
  }
  lang::DateTime GetDateTime(const std::string& key, lang::DateTime defaultValue) override {
    const std::optional<FieldValue> field = Field(key);
    if (!field) {
      return defaultValue;
    }
    const std::string* text = field->Text();
    return text ? lang::DateTime(ParseDecimal(*text)) : defaultValue;
  }
  void SetLong(const std::string& key, std::int64_t value) override { Write(key, std::to_string(value)); }
  std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) override {
    const std::optional<FieldValue> field = Field(key);
    if (!field) {
      return defaultValue;
    }
    const std::string* text = field->Text();
    return text ? ParseDecimal(*text) : defaultValue;
  }
  bool Has(const std::string& key) override { return Field(key).has_value(); }
  bool HasInt(const std::string& key) override { return Has(key); }
  bool HasFloat(const std::string& key) override { return Has(key); }
  bool HasString(const std::string& key) override { return Has(key); }
  bool HasBool(const std::string& key) override { return Has(key); }
  bool HasDateTime(const std::string& key) override { return Has(key); }
  bool HasLong(const std::string& key) override { return Has(key); }

 protected:
  // Every typed write passes here; the document is created when the provider has none.
  virtual void Set(const std::string& key, const StorageText& text) {
    std::shared_ptr<TDocument> document = _providerDocumentStored->GetDocument();
    if (!document) {
      document = _providerDocumentStored->CreateDocument();
    }
    document->AddFieldChange(key, text ? FieldValue(*text) : FieldValue());
  }

 private:
  void Write(const std::string& key, const StorageText& text) {
    if (_providerDocumentStored->IsLoaded()) {
      Set(key, text);
    }
  }
  // None when the provider is not loaded, has no document, or the document does not hold the key.
  std::optional<FieldValue> Field(const std::string& key) {
    if (!_providerDocumentStored->IsLoaded()) {
      return std::nullopt;
    }
    std::shared_ptr<TDocument> document = _providerDocumentStored->GetDocument();
    return document ? document->GetField(key) : std::nullopt;
  }

  std::shared_ptr<IProviderDocumentStored<TDocument>> _providerDocumentStored;
};

}  // namespace Orvalle::DataStorage
