// A flag the caller of a pending load sets to drop its answer.
#pragma once

struct CancelationAction {
  bool Canceled = false;
  void Cancel() { Canceled = true; }
};
