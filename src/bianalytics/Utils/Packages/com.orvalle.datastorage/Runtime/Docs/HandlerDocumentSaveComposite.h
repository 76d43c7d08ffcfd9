// Routes each change to the first of several save handlers that accepts the document, and announces it.
#pragma once

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/Arguments.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/HandlerList.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Core/IInternalLogger.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IHandlerDocumentSave.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/IPublisherChanges.h"
#include "engine/WhenAll.h"

namespace Orvalle::DataStorage {

// The handler sequence is shared with its creator and walked afresh by every operation. Takes no lock: its
// handlers keep their changed sets safe for several threads.
template <class T>
class HandlerDocumentSaveComposite final : public IHandlerDocumentSave<T>, public IPublisherChanges {
 public:
  using Handlers = std::vector<std::shared_ptr<IHandlerDocumentSave<T>>>;

  HandlerDocumentSaveComposite(std::shared_ptr<const Handlers> handlers,
                               std::shared_ptr<IInternalLogger> logger)
      : _handlers(Required(std::move(handlers), "handlers")), _logger(std::move(logger)) {}

  engine::Subscription SubscribeOnAddedChanges(std::function<void()> handler) override {
    return _onAddedChanges.Subscribe(std::move(handler));
  }
  void UnsubscribeOnAddedChanges(engine::Subscription& subscription) override { subscription.Unsubscribe(); }

  bool CanAddChange(const std::shared_ptr<T>&) override { return true; }
  // Only the first accepting handler sees the change. Never fails: an error of a handler or of a listener is
  // logged and drops the change.
  void AddDocumentChange(const std::shared_ptr<T>& document, const std::string& key,
                         FieldValue value) override {
    try {
      for (const auto& handler : *_handlers) {
        if (handler && handler->CanAddChange(document)) {
          handler->AddDocumentChange(document, key, std::move(value));
          _onAddedChanges.Invoke();
          return;
        }
      }
    } catch (...) {
      if (_logger) {
        _logger->LogException(std::current_exception());
      }
    }
  }
  bool HasChangesToSend() override {
    for (const auto& handler : *_handlers) {
      if (handler->HasChangesToSend()) {
        return true;
      }
    }
    return false;
  }
  // An error of one handler reaches the caller; the handlers after it are not prepared.
  void PrepareChangesToSend() override {
    for (const auto& handler : *_handlers) {
      handler->PrepareChangesToSend();
    }
  }
  // Ends once every handler's send has ended, with the first failure among them. An error while starting a
  // send ends the task with it at once, and the handlers after it are not started.
  engine::Task<void> SendChanges() override {
    std::vector<engine::Task<void>> sends;
    try {
      for (const auto& handler : *_handlers) {
        sends.push_back(handler->SendChanges());
      }
    } catch (...) {
      return engine::Task<void>::FromException(std::current_exception());
    }
    return engine::WhenAll(sends);
  }

 private:
  std::shared_ptr<const Handlers> _handlers;
  std::shared_ptr<IInternalLogger> _logger;
  HandlerList<> _onAddedChanges;
};

}  // namespace Orvalle::DataStorage
