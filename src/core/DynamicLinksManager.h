// The Firebase part for dynamic links: each received link's query becomes one static event, tagged with
// whether the game was already running.
#pragma once

#include <string>

#include "core/FirebasePart.h"
#include "core/QV/MessageType.h"
#include "engine/Event.h"
#include "engine/Routine.h"

class DynamicLinksManager : public FirebasePart {
 public:
  // Raised with a link's query (leading '?' removed) and where it came from; nothing in the game listens yet.
  static engine::Event<const std::string&, QV::MessageType>& OnDynamicLinkProcessed();
  // The component of this run; nullptr before it is created.
  static DynamicLinksManager* Instance();

  void Initialize(services::DependencyStatus status) override;

  const std::string& LastLink() const { return _link; }
  QV::MessageType LastMessageType() const { return _messageType; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnDynamicLink(const std::string& url);
  engine::Routine MarkInitialized();

  std::string _link;
  QV::MessageType _messageType = QV::MessageType::NONE;
  bool _isInitialized = false;
};
