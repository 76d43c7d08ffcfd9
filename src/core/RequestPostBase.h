// A request that carries data and is refused until it has been filled.
#pragma once

#include "core/RequestBase.h"

class RequestPostBase : public RequestBase {
 public:
  // Refused with an error line, and nothing run, while the request has not been filled.
  void Send() override;

 protected:
  bool _formFilled = false;
};
