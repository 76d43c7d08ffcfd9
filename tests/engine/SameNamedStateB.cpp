// One of two files with a process state named State in an unnamed namespace: this one holds a number.
#include "SameNamedStates.h"
#include "engine/Process.h"

namespace engine::testing {
namespace {

struct State {
  int number = 7;
};

}  // namespace

int& SameNamedStateNumber() {
  return Process::Current().State<State>().number;
}

}  // namespace engine::testing
