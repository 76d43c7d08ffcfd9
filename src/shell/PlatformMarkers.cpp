// The markers that hide their objects.
#include "shell/PlatformMarkers.h"

#include "engine/GameObject.h"

void EditorOnly::Awake() {
  gameObject().SetActive(false);
}

void IosOnly::Awake() {
  gameObject().SetActive(false);
}
