// The fields of the push-notification test panel, bound in the debug window and read by nothing.
#pragma once

#include <string>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/InputField.h"
#include "engine/Text.h"

class FirebaseNotificationsTest : public engine::Component {
 public:
  engine::Handle<engine::Text> _pushToken;
  engine::Handle<engine::Text> _linkQuery;
  engine::Handle<engine::Text> _internalUID;
  engine::Handle<engine::Text> _externalUID;
  engine::Handle<engine::Text> _notificationPushStateMessage;
  engine::Handle<engine::Text> _secondaryFieldText;
  engine::Handle<engine::InputField> _notificationTitle;
  engine::Handle<engine::InputField> _notificationBody;
  engine::Handle<engine::InputField> _notificationData;
  engine::Handle<engine::InputField> _secondaryField;
  // The engine has no toggle widget; the panel's two switches are kept as their states.
  bool _secondaryFieldIsOn = false;
  bool _isInternalID = false;
  engine::Handle<engine::Button> _sendPushMessage;
  engine::Handle<engine::GameObject> _testUIPanel;
  std::string _senderInformation;
  std::string _senderType;
};
