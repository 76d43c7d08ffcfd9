// A request that carries data and is refused until it has been filled.
#include "core/RequestPostBase.h"

#include "core/Console.h"

void RequestPostBase::Send() {
  if (!_formFilled) {
    Debugging::Console::LogError("request " + URL() + " haven't filled with data");
    return;
  }
  RequestBase::Send();
}
