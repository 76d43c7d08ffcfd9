#include "core/RequestPostBase.h"

#include "core/Console.h"

void RequestPostBase::Send() {
  if (!_formFilled) {
    Debugging::Console::LogError("request " + URL() + " haven't filled with data");
    return;
  }
  RequestBase::Send();
}
