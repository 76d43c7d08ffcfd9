// One of two files with a process state named State in an unnamed namespace: this one holds a text.
#include "SameNamedStates.h"
#include "engine/Process.h"

namespace engine::testing {
namespace {

struct State {
  std::string text;
};

}  // namespace

std::string& SameNamedStateText() {
  return Process::Current().State<State>().text;
}

}  // namespace engine::testing
